#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/ui/button.h"

namespace nm {

class LevelPips;
class PricePlate;
struct CarStatistic;
struct UpgradeItem;

// The card that sells levels of one statistic.
class UISelectUpgrade : public Button {
public:
    explicit UISelectUpgrade(const CarStatistic& statistic);

    Image* upgradeIcon;

    void OnUIChange(const UpgradeItem& item, int price);

private:
    Text* txtProgress;
    Text* txtValueBonus;
    LevelPips* pips;
    PricePlate* plate;
};

}  // namespace nm
