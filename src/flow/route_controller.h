#pragma once

#include "core/data/race_figures.h"
#include "core/data/race_setup.h"
#include "core/data/rules/race_rewards.h"
#include "core/data/rules/revives.h"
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

// Leads the player from the start to the garage, into a race and back. It is the one door to the classes of
// flow/steps/, which do the work, and it holds what they share.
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
    void SetMode(ModeOption mode);
    void SetMap(MapOption map);
    void SetTheme(ThemeOption theme);
    void SetOneWay(bool oneWay);
    void SetValueBetDual(int bet);
    void SetNumberOpponentsDual(int count);
    void SetValueBonusIncomeEndless(float percent);
    void SetNextLevel(bool nextLevel);
    void RandomLevel();
    void UseMissionRoad(const LevelMissionData& mission);
    // The race asks once whether it lends the super car.
    bool TakeTrySuperCar();

    // Start-up.
    bool InitDone() const;
    void GetUserInfo();
    void InitGame();
    bool ForceUpdate() const;

    // Launching. These answer false if no race starts: offline, or while another is starting or running.
    bool StartLevel();
    bool StartLevelEvent(CarModel& car);
    bool OnReset(bool playMission = true);
    bool RestartLevel(bool playMission = true);
    bool TrySuperCar();
    // These also take the stake, and only if the race starts; neither starts on a stake above the balance.
    bool StartDual();
    bool RestartStakedLevel();

    // Outcomes. A race ends by calling exactly one of these.
    void OnCompleteMission(const RaceFigures& race, const CarModel& car);
    void OnCompleteSpecialLevel(const RaceFigures& race, const CarModel& car);
    void OnCompleteDual(const RaceFigures& race, const CarModel& car, bool canWin, bool isCrash);
    void OnCompleteChallenge(const RaceFigures& race, const CarModel& car, ChallengeType challengeType, int target);
    void OnCompleteEndless(const RaceFigures& race, const CarModel& car);
    void OnCompleteEvent(bool canWin, const PlayerResultStats& player, const PlayerResultStats& aiPlayer,
                         const CarModel& car, bool delayShow);
    // With `reviveFree`, the race puts a crashed car back by itself and no screen is shown.
    void OnLoseMission(LoseType loseType, const CarModel& car, int botIndex = 0, bool reviveFree = false);
    void OnLoseDual(LoseType loseType, const CarModel& car, int botIndex = 0, bool reviveFree = false);
    void OnLoseChallenge(LoseType loseType, const CarModel& car, int botIndex = 0, bool reviveFree = false);
    void OnLoseEndless(LoseType loseType, const CarModel& car, int botIndex = 0, bool reviveFree = false);
    void OnLoseEvent(LoseType loseType, const CarModel& car, int botIndex = 0, bool reviveFree = false);
    // A Mission given up on the fail screen: booked as failed, and its result shown at once.
    void OnGiveUpMission(const RaceFigures& race);

    // A race's money, as the set-up, result and fail screens need it.
    // What the race set up costs to start: a Dual's bet.
    int stake() const;
    // The rewarded ad on the result: pays the gold added to what was booked, and answers the whole.
    int PayTripledGold(int booked);
    // The fail screen's gem button: a free revive, one paid in gems, or none for want of gems.
    GemRevive PayGemRevive(bool isCrash);

    // For the fail screen.
    void LogRevive(LoseType loseType);
    // A race given up on the fail screen. `totalLose` starts again once the interstitial has been due.
    void CountGivenUpRace();
    bool IsInterLose() const;
    void ClearLossesIfInterDue();
    void OnLoseEventAction();
    // Event races are refused for the next three minutes, or again allowed.
    void LockEvent();
    void LiftEventLock();
    // The number of the level being raced in the current mode; -1 in Endless.
    int levelNumber() const;

    // The garage. `onDonePrepare` runs there instead of the home screen being opened.
    void PrepareGarage(Action onDonePrepare = nullptr);
    void StartGarage(Action checkDailyLogin = nullptr);
    void CheckDailyLogin();
    void RehearseDailyLogin() const;
    void CheckAfterRace();
    // The player level has risen since `currentPlayerLevel` was last announced.
    bool HasLevelUpToAnnounce() const;
    void OnPlayerLevelAnnounced();
    void TutorialFunc();
    void StopCoroutineTutorial();
    // Books a car that the player has just got, and selects it. The caller unlocks it and saves.
    void OnBuyCar(CarModel& car);

    // Banners. A screen with an ad of its own switches them off while it is up.
    bool ShowNativeBanner() const;
    void SetShowNativeBanner(bool show);
    void RequestNativeBanner();
    void ShowSmallBanner();
    void HideAllBanner();

private:
    friend class FlowStep;

    MenuLink& menus;
    RaceSetup setup;
    StartUp& startUp;
    RaceLaunch& launch;
    RaceOutcomes& outcomes;
    RacePurse& purse;
    GarageEntry& garage;
    AfterRaceChecks& checks;
    Banners& banners;
};

// The flow between garage and race, there from the first scene until the game quits.
inline RouteController& TheRoute() {
    return *RouteController::Instance();
}

}  // namespace nm
