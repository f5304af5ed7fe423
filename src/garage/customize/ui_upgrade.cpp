/*
 * Joins the car's statistics to its upgrade cards: a selected car goes to both, and the event
 * methods play the sound, tell the garage or update one statistic.
 */
#include "garage/customize/ui_upgrade.h"

#include "core/audio/sound_fx.h"
#include "core/ui/car_infor.h"
#include "garage/customize/upgrade_manager.h"
#include "garage/showroom/garage_controler.h"
#include "garage/widgets/shelf.h"

namespace nm {

// carInfor is declared first and so is bound before UpgradeManager receives this still unfinished
// object.
UIUpgrade::UIUpgrade()
    : carInfor(*AddCarInfor(*this).At(Anchor::TopLeft)),
      upgradeManager(*AddWidget<UpgradeManager>(*this, "upgradeManager", *this)) {
    Widget{upgradeManager}.Bottom().Height(GarageLayout::CellHeight);
}

void UIUpgrade::OnSelectCar(CarModel& car) {
    upgradeManager.OnSelectCar(car);
    carInfor.SetCarInfo(car);
}

void UIUpgrade::OnUpgradeSuccess() {
    SoundFX::upgradeAndBuySnd();
    GarageControler::OnUpgradeSuccess();
}

void UIUpgrade::OnChangeInfoSuccess(const CarModel& car, ExtraPowerType powerType) {
    if (powerType != ExtraPowerType::None) carInfor.Change(powerType, car);
}

}  // namespace nm
