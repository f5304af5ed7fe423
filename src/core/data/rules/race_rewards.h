#pragma once

// What a race pays, line by line.
namespace nm {

struct CarModel;
struct LevelMissionData;
struct PlayerModel;
struct RaceFigures;
enum class ModeOption;

// What the booster and the car add.
struct RewardRates {
    float incomeBooster = 0;  // percent, on distance
    float carIncome = 0;      // percent, on the distance of a mission only
    int pointsFactor = 1;

    static RewardRates Of(const CarModel& car, float incomeBooster);
};

// All gold but the last two.
struct RaceRewards {
    int distance = 0;
    int time = 0;  // for time left; in Special and Endless, for gold picked up
    int points = 0;
    int highSpeed = 0;
    int prize = 0;
    int pickedUp = 0;
    int bet = 0;

    int gems = 0;
    int exp = 0;  // only shown, in hundredths

    int totalGold() const;
    bool operator==(const RaceRewards&) const = default;
};

// The rewarded ad on the result screen multiplies the gold that the race booked.
constexpr int scaleAdsValue = 3;

int HighSpeedGold(float seconds);
// The whole payout after the ad; what it adds is this less the booked gold.
int TripledGold(int booked);
// What the winner of a Dual takes: both bets.
int DualPot(int bet);
// What a race costs to start: the bet in a Dual, nothing in the other modes.
int StakeOf(ModeOption mode, int dualBet);
// Whether the player has the gold to put a stake down.
bool CanStake(const PlayerModel& player, int stake);

RaceRewards MissionRewards(const RaceFigures& race, const RewardRates& rates, const LevelMissionData& mission,
                           bool isReplay);
RaceRewards FailedMissionRewards(const RaceFigures& race, const RewardRates& rates);
RaceRewards ChallengeRewards(const RaceFigures& race, const RewardRates& rates, int level);
RaceRewards SpecialRewards(const RaceFigures& race, const RewardRates& rates);
RaceRewards EndlessRewards(const RaceFigures& race, const RewardRates& rates);
enum class DualEnd { Won, LostAtTheLine, GivenUp };
// What a Dual books: most for a win, less for a loss at the line, nothing for one given up on the fail screen.
float DualExp(DualEnd end);
RaceRewards DualRewards(const RaceFigures& race, const RewardRates& rates, DualEnd end, int level, int bet);

}  // namespace nm
