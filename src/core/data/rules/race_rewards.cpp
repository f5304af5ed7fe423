/*
 * Turns the figures of a finished race into the gold, gems and experience lines of its result.
 * DrivingRewards fills the lines for distance, points and high speed, and each mode's function
 * then adds or replaces lines of its own; a line that a mode leaves alone stays zero. Nothing is
 * booked here: the functions only return values. Gold sums go through saturating helpers, so a
 * huge figure stops at the limit of int.
 */
#include "core/data/rules/race_rewards.h"

#include "core/data/catalogues/car_data.h"
#include "core/data/catalogues/progression_data.h"
#include "core/data/game_enums.h"
#include "core/data/player_model.h"
#include "core/data/race_figures.h"
#include "core/data/rules/experience.h"
#include "core/data/saturating.h"
#include "engine/base/math.h"

namespace nm {
namespace {

constexpr int GoldPerHighSpeedSecond = 18;
constexpr int GoldPerTenMetres = 4;
constexpr int GoldPerSecondLeft = 100;
constexpr int GoldPerPoint = 40;
constexpr int SpecialGoldFactor = 50;
constexpr int LevelsPerPrizeStep = 3;
constexpr int PrizeStep = 1000;

// A mission's experience for its distance, as shown.
constexpr float ShownExpPerKilometre = MissionExpPerKilometre * ShownExpPerBooked;

int Times(double amount, int factor) {
    // Only whole units pay: 12.9 seconds left at 100 each make 1200. The product is formed in
    // double, so it cannot overflow before it is saturated.
    return SaturatedInt(std::trunc(amount) * factor);
}

int DistanceGold(float kilometres, float bonusPercent) {
    // A hundredth of a kilometre is ten metres, so 2.5 km make 250 units and 1000 gold; a bonus of
    // 50 percent raises that to 1500.
    const int plain = Times(RoundToInt(kilometres * 100), GoldPerTenMetres);
    return SaturatedInt((1 + bonusPercent / 100) * static_cast<float>(plain));
}

int DistanceExp(const RaceFigures& race) {
    return RoundToInt(race.distance * ShownExpPerKilometre);
}

int LevelPrize(int level) {
    // The division drops the remainder, so levels 1 to 3 pay 1000, levels 4 to 6 pay 2000, and so
    // on.
    return Times((level - 1) / LevelsPerPrizeStep + 1, PrizeStep);
}

// The lines that every mode has.
RaceRewards DrivingRewards(const RaceFigures& race, const RewardRates& rates) {
    // Only the booster counts here. The car's own income is left to FailedMissionRewards, which
    // works the distance out again.
    return {.distance = DistanceGold(race.distance, rates.incomeBooster),
            .points = Times(race.point, GoldPerPoint * rates.pointsFactor),
            .highSpeed = HighSpeedGold(race.timeHighSpeed)};
}

}  // namespace

// The 0 and the 1 are the neutral values: no percentage added, and points paid once.
RewardRates RewardRates::Of(const CarModel& car, float incomeBooster) {
    return {incomeBooster, car.FeatureValue(SpecialFeaturesType::IncreaseIncome, 0),
            SaturatedInt(car.FeatureValue(SpecialFeaturesType::X2GoldHighrisk, 1))};
}

int RaceRewards::totalGold() const {
    int total = 0;
    // A new gold line must be added to this list, or it would be shown without being paid. Gems
    // and experience stay out.
    for (const int line : {distance, time, points, highSpeed, prize, pickedUp, bet}) AddSaturating(total, line);
    return total;
}

int HighSpeedGold(float seconds) {
    return Times(RoundToInt(seconds), GoldPerHighSpeedSecond);
}

int TripledGold(int booked) {
    return Times(booked, scaleAdsValue);
}

int DualPot(int bet) {
    return Times(bet, 2);
}

int StakeOf(ModeOption mode, int dualBet) {
    return mode == ModeOption::Dual ? dualBet : 0;
}

bool CanStake(const PlayerModel& player, int stake) {
    // Holding exactly the stake is enough.
    return player.goldCollected >= stake;
}

RaceRewards FailedMissionRewards(const RaceFigures& race, const RewardRates& rates) {
    RaceRewards rewards = DrivingRewards(race, rates);
    // The two percentages are added, not compounded: a booster of 20 and a car of 10 give 30
    // percent.
    rewards.distance = DistanceGold(race.distance, rates.incomeBooster + rates.carIncome);
    rewards.pickedUp = race.goldCollected;
    rewards.gems = race.diamondCollected;
    rewards.exp = DistanceExp(race);
    return rewards;
}

RaceRewards MissionRewards(const RaceFigures& race, const RewardRates& rates, const LevelMissionData& mission,
                           bool isReplay) {
    // A win pays all that a failure pays, and the time, the prize and a fixed experience on top.
    RaceRewards rewards = FailedMissionRewards(race, rates);
    rewards.time = Times(race.timeRemain, GoldPerSecondLeft);
    rewards.prize = isReplay ? mission.valueRewardGoldReplay : mission.valueRewardGold;
    // Added to the experience for distance: after 3 km a new mission shows 30 + 100 = 130, a
    // replay 30 + 10 = 40.
    rewards.exp += ShownExp(isReplay ? ReplayedMissionExp : NewMissionExp);
    return rewards;
}

RaceRewards ChallengeRewards(const RaceFigures& race, const RewardRates& rates, int level) {
    RaceRewards rewards = DrivingRewards(race, rates);
    rewards.time = Times(race.timeRemain, GoldPerSecondLeft);
    rewards.prize = LevelPrize(level);
    rewards.exp = ShownExp(ChallengeExp);
    return rewards;
}

RaceRewards SpecialRewards(const RaceFigures& race, const RewardRates& rates) {
    RaceRewards rewards = DrivingRewards(race, rates);
    // The gold picked up is paid fifty times over in this line, so pickedUp stays zero and the
    // total does not count it twice.
    rewards.time = Times(race.goldCollected, SpecialGoldFactor);
    rewards.gems = race.diamondCollected;
    rewards.exp = ShownExp(SpecialExp);
    return rewards;
}

RaceRewards EndlessRewards(const RaceFigures& race, const RewardRates& rates) {
    RaceRewards rewards = DrivingRewards(race, rates);
    // The run's own reward replaces the distance gold, so the booster has no effect on this line.
    rewards.distance = RoundToInt(race.reward);
    rewards.time = race.goldCollected;
    rewards.gems = race.diamondCollected;
    rewards.exp = ShownExp(EndlessExp(race.distance));
    return rewards;
}

float DualExp(DualEnd end) {
    switch (end) {
        case DualEnd::Won: return DualWinExp;
        case DualEnd::LostAtTheLine: return DualLossExp;
        case DualEnd::GivenUp: return 0;
    }
    // Reached only by a value outside the enumerators. With no default above, a compiler can warn
    // when a new one is not handled.
    return 0;
}

RaceRewards DualRewards(const RaceFigures& race, const RewardRates& rates, DualEnd end, int level, int bet) {
    const bool won = end == DualEnd::Won;
    RaceRewards rewards = DrivingRewards(race, rates);
    rewards.prize = won ? LevelPrize(level) : 0;
    // A bet of 5000 brings 10,000 on a win. A loss shows 0 rather than a minus, as the stake is
    // the price of starting.
    rewards.bet = won ? DualPot(bet) : 0;
    rewards.exp = ShownExp(DualExp(end));
    return rewards;
}

}  // namespace nm
