#pragma once

#include <utility>

#include "core/data/race_setup.h"
#include "engine/base/date_time.h"
#include "engine/base/signal.h"
#include "engine/scene/singleton.h"

namespace nm {

class AdmobNativeUI;
class AfterRaceChecks;
class Banners;
class GarageEntry;
class MenuLink;
class RaceLaunch;
class RaceOutcomes;
class RacePurse;
class StartUp;

// Leads the player from the start to the garage, into a race and back. It holds what the steps of flow/steps/ share,
// and hands out the steps, which do the work; a screen calls a step as a step calls those below it.
class RouteController : public PersistentSingleton<RouteController> {
public:
    static constexpr const char* garageScene = "gara_F";

    // `menus` answers for the features above the flow. The two panels are the banner of the garage and that of a race.
    RouteController(MenuLink& menus, AdmobNativeUI& bannerAd, AdmobNativeUI& smallbannerAd);

    bool ShowAge = true;
    bool UseMrecLanguage = true;  // else the first-run screens carry a native ad
    bool logDebug = false;

    bool isOnRace = false;          // from a launch until the way back to the garage begins
    bool coroutineRunning = false;  // the scene is being changed
    bool useSuggestion = true;      // this visit to the garage may still suggest one thing
    int currentPlayerLevel = 1;     // the last one announced
    int totalLose = 0;              // races given up since the fail screen's last interstitial

    // The event clock: (the status changed, time left) and (may race again, time left).
    Signal<bool, TimeSpan> onUpdateEventTimer;
    Signal<bool, TimeSpan> onUpdateEventLoseTimer;

    // The race being set up or played. The set-up screens choose it through the setters.
    const RaceSetup& raceSetup() const { return setup; }
    void SetMode(ModeOption mode) { setup.currentMode = mode; }
    void SetMap(MapOption map) { setup.currentMap = map; }
    void SetTheme(ThemeOption theme) { setup.currentTheme = theme; }
    void SetOneWay(bool oneWay) { setup.isOneWay = oneWay; }
    void SetValueBetDual(int bet) { setup.currentValueBetDual = bet; }
    void SetNumberOpponentsDual(int count) { setup.currentNumberOpponentsDual = count; }
    void SetValueBonusIncomeEndless(float percent) { setup.valueBonusIncomeEndless = percent; }
    void SetNextLevel(bool nextLevel) { setup.isNextLevel = nextLevel; }
    void RandomLevel() { setup.RandomLevel(); }
    void UseMissionRoad(const LevelMissionData& mission) { setup.UseMissionRoad(mission); }
    // The race asks once whether it lends the super car.
    bool TakeTrySuperCar() { return std::exchange(setup.isTrySuperCar, false); }

    // The player level has risen since `currentPlayerLevel` was last announced.
    bool HasLevelUpToAnnounce() const;
    void OnPlayerLevelAnnounced();
    // A race given up on the fail screen. `totalLose` starts again once the interstitial has been due.
    void CountGivenUpRace();
    bool IsInterLose() const;
    void ClearLossesIfInterDue();

    // The steps, in their order: each calls only those after it, but for the way back to the garage, which a race
    // that cannot load or an Event given up takes.
    StartUp& startUp() { return startUp_; }
    const StartUp& startUp() const { return startUp_; }
    GarageEntry& garage() { return garage_; }
    AfterRaceChecks& checks() { return checks_; }
    RaceLaunch& launch() { return launch_; }
    RaceOutcomes& outcomes() { return outcomes_; }
    RacePurse& purse() { return purse_; }
    Banners& banners() { return banners_; }

private:
    friend class FlowStep;

    MenuLink& menus;
    RaceSetup setup;
    // Made in this order, which is also the order of their frames.
    StartUp& startUp_;
    RaceLaunch& launch_;
    RaceOutcomes& outcomes_;
    RacePurse& purse_;
    GarageEntry& garage_;
    AfterRaceChecks& checks_;
    Banners& banners_;
};

// The flow between garage and race, there from the first scene until the game quits.
inline RouteController& TheRoute() {
    return *RouteController::Instance();
}

}  // namespace nm
