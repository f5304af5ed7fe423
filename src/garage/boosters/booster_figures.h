#pragma once

#include <string>

namespace nm {

struct ItemUpgradeModel;

// A booster's value now and after its next level, as texts and as shares of a bar.
struct BoosterFigures {
    std::string current;
    std::string upgrade;
    float fill = 0;
    float fillUpgrade = 0;
};

BoosterFigures FiguresOf(const ItemUpgradeModel& booster);
// "+ 0.5s", "+ 10%".
std::string BoosterGainText(const ItemUpgradeModel& booster, float gain);

}  // namespace nm
