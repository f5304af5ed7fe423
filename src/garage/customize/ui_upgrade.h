#pragma once

#include "core/data/game_enums.h"
#include "engine/ui/ui_component.h"

namespace nm {

class CarInfor;
class UpgradeManager;
struct CarModel;

// The upgrade tab of the customise screen: a car's statistics, and the cards that raise them.
class UIUpgrade : public UiComponent {
public:
    UIUpgrade();

    CarInfor& carInfor;
    UpgradeManager& upgradeManager;

    void OnSelectCar(CarModel& car);
    void OnUpgradeSuccess();
    void OnChangeInfoSuccess(const CarModel& car, ExtraPowerType powerType);
};

}  // namespace nm
