/*
 * Leads from a finished race to the next one through a chain of checks: level-up, new car, new
 * mode, then the start. A step with nothing to announce calls the next directly. The level-up
 * popup continues the chain from its callback, while an unlock popup ends this pass.
 */
#include "menus/result/after_result.h"

#include "core/data/rules/race_rewards.h"
#include "core/data/rules/unlocks.h"
#include "core/ui/car_looks.h"
#include "core/ui/ui_toast.h"
#include "engine/platform/application.h"
#include "flow/steps/after_race_checks.h"
#include "flow/steps/garage_entry.h"
#include "flow/steps/race_launch.h"
#include "flow/steps/race_purse.h"
#include "flow/ui_manager.h"
#include "menus/common/managers.h"
#include "menus/rules/mode_unlocks.h"

namespace nm {

void AfterResult::CheckLevelUp(const Action& onLevelUp) {
    if (!TheRoute().HasLevelUpToAnnounce()) return CheckNewCar();
    onLevelUp();
    UIManager::ShowLevelUp([] {
        TheRoute().OnPlayerLevelAnnounced();
        CheckNewCar();
    });
}

void AfterResult::CheckNewCar() {
    CarModel* car = FirstCarEarnedBy(ThePlayer().playerLevel, TheData().carData);
    if (!car) return CheckNewMode();
    // The car is marked as owned before the checks and the save, so that both see it unlocked. One
    // car is granted in each pass.
    car->Unlock = true;
    TheRoute().checks().OnBuyCar(*car);
    TheData().Save();
    UIManager::ShowUnlock(true, CarPicture(*car), 0, "");
}

void AfterResult::CheckNewMode() {
    if (const ModeUnlock* unlock = FirstUnannouncedMode(TheData()))
        return UIManager::ShowUnlock(false, {}, unlock->picture, unlock->name);
    StartNextRace();
}

void AfterResult::StartNextRace() {
    RouteController& route = TheRoute();
    if (!Application::reachable()) return route.garage().PrepareGarage();

    // The stake is checked before the launch, since RestartStakedLevel is reached only by a player
    // who can cover it.
    if (!CanStake(ThePlayer(), route.purse().stake())) {
        UIToast::Toast("You don't have enough Gold to play !", true, ToastType::Error);
        return route.garage().PrepareGarage();
    }
    route.launch().RestartStakedLevel();
}

}  // namespace nm
