#pragma once

#include "core/data/car_statistics.h"
#include "engine/ui/ui_component.h"

namespace nm {

class UISelectUpgrade;
class UIUpgrade;

// The four cards that raise a car's statistics by a level: for gold, or for an ad when that is short.
class UpgradeManager : public UiComponent {
public:
    explicit UpgradeManager(UIUpgrade& owner);

    void OnSelectCar(CarModel& car);

    // At the maximum level these do nothing.
    void Upgrade(ExtraPowerType type);
    void UpgradePower() { Upgrade(ExtraPowerType::Power); }
    void UpgradeSteering() { Upgrade(ExtraPowerType::Steering); }
    void UpgradeHandling() { Upgrade(ExtraPowerType::Handling); }
    void UpgradeBraking() { Upgrade(ExtraPowerType::Braking); }
    // An ad has paid for a level of the statistic pressed last.
    void OnUpgradeItem();

    RectTransform& GetPowerUpgradeBtn() const;
    // The cards pop in.
    void ScaleButtonList();

private:
    UISelectUpgrade& card(const CarStatistic& statistic) const { return *cards[StatisticIndex(statistic.type)]; }
    const UpgradeItem& item(const CarStatistic& statistic) const;
    bool CanRise(const CarStatistic& statistic) const;
    void UpdateUpgradeUI();
    void Announce(const char* paidWith);

    UIUpgrade& uiUpgrade;
    std::array<UISelectUpgrade*, CarStatistics.size()> cards;
    const CarStatistic* pressed = nullptr;
    CarModel* currentCar = nullptr;
};

}  // namespace nm
