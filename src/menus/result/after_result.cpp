#include "menus/result/after_result.h"

#include "core/ui/car_looks.h"
#include "core/ui/ui_toast.h"
#include "engine/platform/application.h"
#include "flow/ui_manager.h"
#include "menus/common/managers.h"
#include "menus/setup/race_modes.h"

namespace nm {

void AfterResult::CheckLevelUp(const Action& onLevelUp) {
    if (TheRoute().currentPlayerLevel >= ThePlayer().playerLevel) return CheckNewCar();
    onLevelUp();
    UIManager::ShowLevelUp([] {
        TheRoute().currentPlayerLevel = ThePlayer().playerLevel;
        CheckNewCar();
    });
}

void AfterResult::CheckNewCar() {
    for (CarModel& car : TheData().carData.listCars) {
        if (car.Unlock || car.UnlockType != PRICE_TYPE::LEVEL || car.Price >= ThePlayer().playerLevel) continue;
        car.Unlock = true;
        TheRoute().OnBuyCar(car);
        TheData().Save();
        return UIManager::ShowUnlock(true, CarPicture(car), 0, "");
    }
    CheckNewMode();
}

void AfterResult::CheckNewMode() {
    if (const ModeUnlock* unlock = FirstUnannouncedMode())
        return UIManager::ShowUnlock(false, {}, unlock->picture, unlock->name);
    StartNextRace();
}

void AfterResult::StartNextRace() {
    RouteController& route = TheRoute();
    if (!Application::reachable()) return route.PrepareGarage();

    const int bet = route.currentMode == ModeOption::Dual ? route.currentValueBetDual : 0;
    if (ThePlayer().goldCollected < bet) {
        UIToast::Toast("You don't have enough Gold to play !", true, ToastType::Error);
        return route.PrepareGarage();
    }
    if (route.RestartLevel(false)) TheData().OnGoldChange(-bet);
}

}  // namespace nm
