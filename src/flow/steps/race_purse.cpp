/*
 * Books what a race costs and earns into the player's data. A settle method works out the rewards
 * from the race's figures and the current rates, updates records and experience, takes the next
 * level where one is due, and ends in Pay, so that one save covers all of it. SettleEvent has no
 * money to pay and saves by itself. Stakes, tripled gold and gem revives change the balance
 * outside that path. Several steps depend on setup().currentMode, which must still be the mode of
 * the race being settled.
 */
#include "flow/steps/race_purse.h"

#include "core/data/rules/experience.h"
#include "core/data/rules/saved_times.h"
#include "core/data/saturating.h"
#include "engine/base/log.h"
#include "services/analytics/firebase_logger.h"
#include "services/game_services_manager.h"

namespace nm {
namespace {

// Whole points only: 57 gold gives 5 points, and 9 gold gives none.
constexpr int GoldPerLeaderboardPoint = 10;

// Read at settlement, so the rates are those of the car and income boost held at that moment.
RewardRates CurrentRates() {
    return RewardRates::Of(TheData().CurrentCar(), TheData().GetValueItemBoost(UPGRADE_TYPE::INCOME));
}

}  // namespace

int RacePurse::stake() const {
    return StakeOf(setup().currentMode, setup().currentValueBetDual);
}

bool RacePurse::TakeStake(int stake) {
    // Tested again although the launch has asked already, so that no caller can take a balance
    // below zero by this way.
    if (!CanStake(ThePlayer(), stake)) {
        Log::Warning("A stake of {} gold is refused: the player holds {}", stake, ThePlayer().goldCollected.value());
        return false;
    }
    TheData().OnGoldChange(-stake, right);
    return true;
}

void RacePurse::RefundStake() {
    // Pays back the bet as setup() holds it, so the bet must not change between the start and the
    // failed load.
    if (setup().currentMode == ModeOption::Dual) TheData().OnGoldChange(setup().currentValueBetDual, right);
}

void RacePurse::CountMissionStart() {
    AddSaturating(TheData().levelResultDatas.totalMissionPlay.Edit(right), 1);
}

void RacePurse::CountMissionLoss(bool crashed) {
    LevelResult& losses = TheData().levelResultDatas.missionResult;
    // The crash and time-up counters are separate; the conditional picks the one to raise.
    AddSaturating((crashed ? losses.loseCrash : losses.loseTimeout).Edit(right), 1);
}

RaceRewards RacePurse::SettleMission(const RaceFigures& race, int level, bool forLose) {
    DataManager& data = TheData();
    PlayerModel& player = data.player;
    // Levels count from 1 and the list from 0: level 7 reads entry 6.
    const LevelMissionData& mission = data.levelMissionData.listLevelMission.at(level - 1);
    // Must be read before SaveDataComplete takes the next level. With currentLevel at 7, racing
    // mission 3 is a replay and mission 7 is not.
    const bool isReplay = data.currentMissionIndex() < player.currentLevel;
    const RaceRewards rewards =
        forLose ? FailedMissionRewards(race, CurrentRates()) : MissionRewards(race, CurrentRates(), mission, isReplay);

    if (!forLose) {
        data.levelResultDatas.missionResult.ResetLoseStatus(right);
        CountCompletion(ModeOption::Mission);
    }
    // A mission given up earns points too, from the smaller or larger gold its own rewards come
    // to.
    AddSaturating(player.missionPointCollected.Edit(right), rewards.totalGold() / GoldPerLeaderboardPoint);
    AddSaturating(player.achievementSaveData.finishMissionCount, 1);
    data.ClaimEXP(race.distance * MissionExpPerKilometre, right);
    // Everything edited above is held by the save made in here, so new bookings belong before this
    // call.
    SaveDataComplete(rewards.totalGold(), rewards.gems, !forLose);
    // Submitted after the booking, so the total sent includes the points of this race.
    GameServicesManager::Instance()->SubmitUserPointScore(player.missionPointCollected, LeaderboardNames::UserPoint);
    return rewards;
}

RaceRewards RacePurse::SettleChallenge(const RaceFigures& race, int level) {
    const RaceRewards rewards = ChallengeRewards(race, CurrentRates(), level);
    SaveDataComplete(rewards.totalGold(), 0, true);
    return rewards;
}

RaceRewards RacePurse::SettleSpecial(const RaceFigures& race) {
    TheData().levelResultDatas.missionResult.ResetLoseStatus(right);
    const RaceRewards rewards = SpecialRewards(race, CurrentRates());
    // A won Special level counts as well. This moves the count from 5 to 6, and the next Mission
    // is an ordinary one; without it the count would stay at 5 and call for a Special again.
    CountCompletion(ModeOption::Special);
    SaveDataComplete(rewards.totalGold(), rewards.gems, true);
    return rewards;
}

// The run's experience is booked before its gold, by the distance alone.
RaceRewards RacePurse::SettleEndless(const RaceFigures& race) {
    TheData().ClaimEXP(EndlessExp(race.distance), right);
    const RaceRewards rewards = EndlessRewards(race, CurrentRates());
    SaveDataComplete(rewards.totalGold(), rewards.gems, false);
    return rewards;
}

RaceRewards RacePurse::SettleDual(const RaceFigures& race, bool canWin, int level, bool isCrash) {
    // A win takes precedence over a crash; a crash without a win is GivenUp, and a plain defeat is
    // LostAtTheLine.
    const DualEnd end = canWin ? DualEnd::Won : isCrash ? DualEnd::GivenUp : DualEnd::LostAtTheLine;
    BookDualRecord(race, end);
    const RaceRewards rewards = DualRewards(race, CurrentRates(), end, level, setup().currentValueBetDual);
    SaveDataCompleteDual(rewards.totalGold(), 0, end);
    return rewards;
}

void RacePurse::BookDualRecord(const RaceFigures& race, DualEnd end) {
    UserPlayResult& form = TheData().levelResultDatas.dualResult;
    // Distance is added for all three ends, while GivenUp leaves the streak and both counters as
    // they were.
    form.totalDistance.Edit(right) += race.distance;
    if (end == DualEnd::Won) {
        AddSaturating(form.totalWin.Edit(right), 1);
        ChangeStreak(form, 1);
    } else if (end == DualEnd::LostAtTheLine) {
        form.SetWinStreak(0, right);
        AddSaturating(form.totalLose.Edit(right), 1);
    }
}

void RacePurse::ChangeStreak(UserPlayResult& result, int change) {
    // The sum is made in double, which holds any 32-bit int exactly, so a streak of 2147483647
    // plus 1 does not overflow before SaturatedInt narrows it.
    result.SetWinStreak(SaturatedInt(double{1} * result.winStreak() + change), right);
}

void RacePurse::CountCompletion(ModeOption mode) {
    // Guards the count that decides on Special levels: a result settled under another current mode
    // does not move it.
    if (setup().currentMode == mode) AddSaturating(ThePlayer().completeCount.Edit(right), 1);
}

void RacePurse::SaveDataComplete(int gold, int diamonds, bool nextLevel) {
    // The level advances before Pay, whose save then includes it.
    if (nextLevel) OnNextLevel();
    Pay(gold, diamonds);
}

void RacePurse::SaveDataCompleteDual(int gold, int diamonds, DualEnd end) {
    // A win hands its experience to NextLevelDual along with the step up, a loss at the line
    // claims experience alone, and a race given up gets neither.
    if (end == DualEnd::Won) {
        TheData().NextLevelDual(DualExp(end), right);
    } else if (end == DualEnd::LostAtTheLine) {
        TheData().ClaimEXP(DualExp(end), right);
    }
    Pay(gold, diamonds);
}

// Every settle ends here, and saves once, whatever it paid: the diamonds go first, so that the save which the gold
// makes holds them too, and a race that paid no gold saves its progress all the same.
void RacePurse::Pay(int gold, int diamonds) {
    DataManager& data = TheData();
    data.OnDiamondChange(diamonds, false, right);
    // With 3 gems and no gold, this is skipped and the save below keeps the gems.
    if (gold != 0) return data.OnGoldChange(gold, right);
    data.Save();
}

// An Event's ladder, streak and lock change with no gold: the settle saves them.
void RacePurse::SettleEvent(bool canWin, bool countsLoss) {
    UserPlayResult& form = TheData().levelResultDatas.eventResult;
    if (canWin) {
        ChangeStreak(form, 1);
        TheData().NextLevelEvent(right);
    } else {
        // The lock follows any lost Event, the lower streak only one that counts.
        if (countsLoss) ChangeStreak(form, -1);
        LockEvent();
    }
    TheData().Save();
}

void RacePurse::OnNextLevel() {
    // The other modes take no step here; Dual and Event advance in their own settlements.
    if (setup().currentMode == ModeOption::Mission) TheData().NextLevelMission(right);
    if (setup().currentMode == ModeOption::Special) TheData().NextLevelSpecial(right);
    if (setup().currentMode == ModeOption::Challenge) TheData().NextLevelChallenge(right);
}

void RacePurse::OnX3Gold(int gold) {
    FirebaseLogger::ScreenWinX3(setup().currentMode, ThePlayer().playerLevel, setup().playingCarID());
    TheData().OnGoldChange(gold, right);
}

int RacePurse::PayTripledGold(int booked) {
    const int tripled = TripledGold(booked);
    // Only the difference is paid, as the booked part is in the balance already: if 120 becomes
    // 360, 240 is added.
    OnX3Gold(tripled - booked);
    return tripled;
}

GemRevive RacePurse::PayGemRevive(bool isCrash) {
    const GemRevive revive =
        JudgeGemRevive(isCrash, setup().TimeReviveFree, setup().PriceGemInLose, ThePlayer().diamondCollected);
    if (revive == GemRevive::Free) setup().UseFreeRevive();
    if (revive == GemRevive::Paid) {
        // Charged before the price is raised, so this revive costs what was judged affordable and
        // the next one costs the new price.
        TheData().OnDiamondChange(-setup().PriceGemInLose, true, right);
        setup().RaiseRevivePrice();
    }
    return revive;
}

void RacePurse::LockEvent() {
    TheData().canPlayEvent = false;
    // Despite its name, the field holds the moment the lock ends, not that of the loss. Nothing is
    // saved here; SettleEvent saves after calling this.
    ThePlayer().lastLoseEvent.Set(Time::localNow() + EventLock, right);
}

// The event clock sees the lock over on its next frame.
void RacePurse::LiftEventLock() {
    ThePlayer().lastLoseEvent.Set({}, right);
}

}  // namespace nm
