#include "garage/boosters/booster_figures.h"

#include "core/data/catalogues/item_upgrade_data.h"
#include "engine/base/format.h"

namespace nm {
namespace {

// A bar is full at the value this many levels ahead.
constexpr int BarLevels = 10;
// The income booster's value is added to the plain income.
constexpr float PlainIncome = 100;

}  // namespace

BoosterFigures FiguresOf(const ItemUpgradeModel& booster) {
    const bool income = booster.Type == UPGRADE_TYPE::INCOME;
    const auto value = [&](int ahead) {
        return booster.ValueAt(booster.CurrentLevel + ahead) + (income ? PlainIncome : 0);
    };
    const auto text = [&](int ahead) {
        return income ? ToText(value(ahead)) + " %" : FormatNumber(value(ahead), "N") + " s";
    };
    return {text(0), text(1), value(0) / value(BarLevels), value(1) / value(BarLevels)};
}

std::string BoosterGainText(const ItemUpgradeModel& booster, float gain) {
    return "+ " + ToText(gain) + (booster.Type == UPGRADE_TYPE::INCOME ? "%" : "s");
}

}  // namespace nm
