/*
 * Chooses what to show in the garage after a race, one thing at a time. CheckAfterRace either asks
 * for a rating or goes on to TutorialFunc, whose sequence looks for an earned car, then free
 * nitro, then the wheel. The shared flag route.useSuggestion keeps them apart: whatever opens
 * clears it, and GarageEntry sets it again on the next return from a race.
 */
#include "flow/steps/after_race_checks.h"

#include "core/data/enum_names.h"
#include "core/data/rules/unlocks.h"
#include "core/data/saturating.h"
#include "core/data/talks.h"
#include "flow/menu_link.h"
#include "flow/steps/race_launch.h"
#include "flow/ui_manager.h"
#include "services/analytics/firebase_logger.h"

namespace nm {
namespace {

constexpr int FreeNitroGift = 3;

}  // namespace

void AfterRaceChecks::CheckAfterRace() {
    route.OnPlayerLevelAnnounced();
    if (!ThePlayer().canShowRate || ThePlayer().playerLevel < TheData().gameConfig.levelToShowRate)
        return TutorialFunc();
    // Clearing canShowRate stops the prompt from coming back after the next race.
    route.useSuggestion = ThePlayer().canShowRate = false;
    UIManager::ShowRateApp();
}

void AfterRaceChecks::TutorialFunc() {
    // Restarting cancels a check still in its delay, so two of them cannot open screens over each
    // other.
    StopCoroutineTutorial();
    coroutineTutorial = StartSequence(CheckToShowTutorial());
}

Sequence AfterRaceChecks::CheckToShowTutorial(float timeDelayCall) {
    // Runs before the delay because a car gift clears useSuggestion, which ends this sequence at
    // the test below.
    CheckCarReward(ThePlayer().playerLevel);
    co_await WaitSeconds(timeDelayCall);
    if (ThePlayer().playerLevel <= 1 || !route.useSuggestion) co_return;

    if (!TheData().GetTutorialStatus(TutorialID::FreeNitro)) {
        route.useSuggestion = false;
        GiveFreeNitro();
    } else if (!TheData().GetTutorialStatus(TutorialID::UseSpin) && TheData().canSpin()) {
        route.useSuggestion = false;
        menus().TutorialSpin();
    }
}

void AfterRaceChecks::GiveFreeNitro() {
    TheData().AddNitro(FreeNitroGift);
    // The gift is booked and marked as done before the talk opens, so a later check moves on to
    // the wheel instead of giving it twice.
    TheData().SetTutorialDone(TutorialID::FreeNitro);
    UIManager::ShowIntroGame(false, Talks::FreeNitro, [this] { OfferRaceWithNitro(); });
}

void AfterRaceChecks::OfferRaceWithNitro() {
    const Action pointAtRace = [this] { menus().TutorialRaceFirstOpen(); };
    // Copies pointAtRace, because the callback runs after this method has returned.
    const Action persuade = [pointAtRace] { UIManager::ShowIntroGame(true, Talks::NitroDeclined, pointAtRace); };
    UIManager::ShowNitroGift([this] { route.launch().OnReset(true); }, persuade);
}

void AfterRaceChecks::CheckCarReward(int level) {
    CarModel* car = FirstCarEarnedBy(level, TheData().carData);
    if (!car) return;
    route.useSuggestion = false;
    car->Unlock = true;
    OnBuyCar(*car);
    // Saved last, so that the unlock, the selection and the counters from OnBuyCar go in together.
    TheData().Save();
    const Action showInGarage = [this] { menus().ShowCar(TheData().CurrentCar()); };
    UIManager::ShowCarGift(
        *car, [this] { route.launch().OnReset(false); }, showInGarage);
}

void AfterRaceChecks::OnBuyCar(CarModel& car) {
    FirebaseLogger::BuyCar(setup().currentMode, ThePlayer().playerLevel, car.ID, std::string{NameOf(car.UnlockType)});
    TheData().SetCurrentCar(&car);
    TheData().SetCurrentCarIndex(car.ID);
    AddSaturating(ThePlayer().achievementSaveData.buyCarCount, 1);
    AddSaturating(ThePlayer().totalCarCollected, 1);
}

}  // namespace nm
