#include "flow/steps/race_outcomes.h"

#include "core/data/enum_names.h"
#include "core/data/rules/experience.h"
#include "core/data/saturating.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "menus/result/ui_complete.h"
#include "meta/events/ui_event_result.h"
#include "services/ads/ads_controller.h"
#include "services/ads/loading_inter.h"
#include "services/analytics/firebase_logger.h"

namespace nm {
namespace {

constexpr float ResultDelay = 4;
constexpr float EventResultDelay = 3;
constexpr float SpecialLevelReportedTime = 100;
constexpr TimeSpan EventLock = TimeSpan::FromMinutes(3);

void ShowResult() {
    UIManager::ShowPopup<UIComplete>();
}

void ShowEventResult() {
    UIManager::ShowPopup<UIEventResult>();
}

void ChangeStreak(UserPlayResult& result, int change) {
    result.SetWinStreak(SaturatedInt(double{1} * result.winStreak() + change));
}

}  // namespace

int RaceOutcomes::LevelOf(ModeOption mode) {
    switch (mode) {
        case ModeOption::Endless: return -1;
        case ModeOption::Challenge: return player().currentLevelChallenge;
        case ModeOption::Event: return data().currentLevelEventIndex();
        case ModeOption::Dual: return player().currentLevelDual;
        default: return data().currentMissionIndex();
    }
}

void RaceOutcomes::ReportWin(const CarModel& car, ModeOption mode, float seconds) {
    route.playingCar = &car;
    FirebaseLogger::LevelSuccess(route.currentMode, LevelOf(mode), car.ID, SaturatedInt(seconds));
}

void RaceOutcomes::ReportLossToRival(const CarModel& car, ModeOption mode) {
    route.playingCar = &car;
    FirebaseLogger::LevelFailTimeup(route.currentMode, LevelOf(mode), car.ID, ControlVihecle::TiltSteering);
}

void RaceOutcomes::OnCompleteMission(const RaceFigures& race, const CarModel& car) {
    data().levelResultDatas.missionResult.ResetLoseStatus();
    ReportWin(car, ModeOption::Mission, race.timePlay);
    UIManager::OnPrepareCompleteMission(race, LevelOf(ModeOption::Mission));
    DelayShowMissionComplete();
}

void RaceOutcomes::OnCompleteSpecialLevel(const RaceFigures& race, const CarModel& car) {
    data().levelResultDatas.missionResult.ResetLoseStatus();
    ReportWin(car, ModeOption::Special, SpecialLevelReportedTime);
    UIManager::OnPrepareCompleteSpeacialLevel(race);
    DelayShowMissionComplete();
}

void RaceOutcomes::OnCompleteDual(const RaceFigures& race, const CarModel& car, bool canWin, bool isCrash) {
    UserPlayResult& form = data().levelResultDatas.dualResult;
    if (canWin) {
        AddSaturating(form.totalWin, 1);
        ChangeStreak(form, 1);
        ReportWin(car, ModeOption::Dual, race.timePlay);
    } else {
        if (!isCrash) {
            form.SetWinStreak(0);
            AddSaturating(form.totalLose, 1);
        }
        ReportLossToRival(car, ModeOption::Dual);
    }
    UIManager::OnPrepareCompleteDual(race, canWin, LevelOf(ModeOption::Dual), isCrash);
    if (isCrash) {
        ShowResult();
    } else {
        DelayShowMissionComplete();
    }
}

void RaceOutcomes::OnCompleteChallenge(const RaceFigures& race, const CarModel& car, ChallengeType challengeType,
                                       int target) {
    ReportWin(car, ModeOption::Challenge, race.timePlay);
    UIManager::OnPrepareCompleteChallenge(race, LevelOf(ModeOption::Challenge), challengeType, target);
    DelayShowMissionComplete();
}

void RaceOutcomes::OnCompleteEndless(const RaceFigures& race, const CarModel& car) {
    data().ClaimEXP(RoundTo(race.distance * EndlessExpPerKilometre, 1));
    ReportWin(car, ModeOption::Endless, race.timePlay);
    UIManager::OnPrepareCompleteEndless(race);
    ShowResult();
}

void RaceOutcomes::OnCompleteEvent(bool canWin, const PlayerResultStats& racer, const PlayerResultStats& rival,
                                   const CarModel& car, bool delayShow) {
    UserPlayResult& form = data().levelResultDatas.eventResult;
    UIManager::OnPrepareCompleteEvent(canWin, racer, rival, LevelOf(ModeOption::Event));
    if (canWin) {
        ChangeStreak(form, 1);
        ReportWin(car, ModeOption::Event, racer.timeRace);
        data().NextLevelEvent();
    } else {
        if (delayShow) ChangeStreak(form, -1);
        LockEvent();
        ReportLossToRival(car, ModeOption::Event);
    }
    if (delayShow) {
        StartSequence(ShowLater(EventResultDelay, "complete_Event", ShowEventResult));
    } else {
        ShowEventResult();
    }
}

void RaceOutcomes::OnLose(ModeOption mode, LoseType loseType, const CarModel& car, int botIndex, bool reviveFree) {
    route.playingCar = &car;
    const bool crashed = loseType == LoseType::Crash;
    LevelResult& losses = data().levelResultDatas.missionResult;
    if (mode == ModeOption::Mission) AddSaturating(crashed ? losses.loseCrash : losses.loseTimeout, 1);

    const bool againstTheClock = mode == ModeOption::Mission || mode == ModeOption::Challenge;
    if (crashed) {
        FirebaseLogger::LevelFailCrashed(againstTheClock ? mode : route.currentMode, LevelOf(mode), car.ID, botIndex,
                                         player().controlVihecle);
    } else if (againstTheClock) {
        FirebaseLogger::LevelFailTimeup(mode, LevelOf(mode), car.ID, player().controlVihecle);
    } else if (mode != ModeOption::Endless) {
        ReportLossToRival(car, mode);
    }
    if (!crashed || !reviveFree) UIManager::ShowLose(loseType, route.currentMode, reviveFree);
}

void RaceOutcomes::DelayShowMissionComplete() {
    StartSequence(ShowLater(ResultDelay, "complete_Level", ShowResult));
}

Sequence RaceOutcomes::ShowLater(float seconds, std::string placement, Action show) {
    co_await WaitSeconds(seconds);
    const bool offersAd = AdsController::Instance()->IsInterCompleted();
    if (route.logDebug) Log::Info("IsInterCompleted: {}", offersAd);
    LoadingInter::Instance()->ShowInter(placement, show, offersAd);
}

void RaceOutcomes::SaveDataComplete(int gold, int diamonds, bool nextLevel) {
    if (nextLevel) OnNextLevel();
    Pay(gold, diamonds);
}

void RaceOutcomes::SaveDataCompleteDual(int gold, int diamonds, bool nextLevel, bool isCrash) {
    if (nextLevel) {
        data().NextLevelDual(DualWinExp);
    } else if (!isCrash) {
        data().ClaimEXP(DualLossExp);
    }
    Pay(gold, diamonds);
}

// The diamonds go first, so that the save which the gold makes holds them too.
void RaceOutcomes::Pay(int gold, int diamonds) {
    data().OnDiamondChange(diamonds, false);
    data().OnGoldChange(gold);
}

void RaceOutcomes::OnNextLevel() {
    if (route.currentMode == ModeOption::Mission) data().NextLevelMission();
    if (route.currentMode == ModeOption::Special) data().NextLevelSpecial();
    if (route.currentMode == ModeOption::Challenge) data().NextLevelChallenge();
}

void RaceOutcomes::OnX3Gold(int gold) {
    FirebaseLogger::ScreenWinX3(route.currentMode, player().playerLevel, playingCarID());
    data().OnGoldChange(gold);
}

void RaceOutcomes::LogRevive(LoseType loseType) {
    if (!IsRaceMode(route.currentMode)) return;
    FirebaseLogger::LevelRevive(route.currentMode, route.levelNumber(), playingCarID(), std::string{NameOf(loseType)});
}

void RaceOutcomes::OnLoseEventAction() {
    ChangeStreak(data().levelResultDatas.eventResult, -1);
    LockEvent();
    route.PrepareGarage();
}

void RaceOutcomes::LockEvent() {
    data().canPlayEvent = false;
    player().lastLoseEvent = Time::localNow() + EventLock;
}

}  // namespace nm
