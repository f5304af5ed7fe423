#pragma once

#include <span>

#include "core/data/catalogues/reward_data.h"

namespace nm {

class Random;
struct CarModel;
struct PlayerModel;

constexpr bool IsPart(GachaType type) {
    return type >= GachaType::COLOR && type <= GachaType::SPOILER;
}

// A part's sector puts on offer the ID of a part that the car lacks, or 0 when it lacks none.
constexpr bool OffersPart(const RewardModel& sector) {
    return IsPart(sector.type) && sector.value > 0;
}
// A part's sector with no part left pays diamonds.
constexpr GachaType PaidKind(const RewardModel& sector) {
    return IsPart(sector.type) && !OffersPart(sector) ? GachaType::DIAMOND : sector.type;
}
// The amount, or the part's ID; the diamonds of a part's sector with no part left.
int ShownValue(const RewardModel& sector, const GachaData& wheel);

// The spins of a round: the condition of its last milestone.
int SpinsPerRound(const GachaData& wheel);
// Each turn counts toward the round's milestones, up to the last of them.
void CountSpin(PlayerModel& player, const GachaData& wheel);

// What a press on a milestone comes to.
enum class MilestoneClaim { TooEarly, AlreadyClaimed, Pay };
MilestoneClaim JudgeMilestone(const TotalRewardModel& milestone, int spinUsed);
// Marks it claimed. Once every milestone of the round is, the round starts again from no spins.
void ClaimMilestone(TotalRewardModel& milestone, GachaData& wheel, PlayerModel& player);

// The upgrade lesson follows the wheel's while the car's power can rise and the gold pays both its upgrade and its
// paint.
bool LeadsToUpgradeLesson(const CarModel& car, int gold);

// The first sector whose running weight reaches the roll, or else the last.
int SectorAt(std::span<const RewardModel> sectors, float roll);
// Each sector comes up in proportion to its weight.
int DrawSector(std::span<const RewardModel> sectors, Random& random);

// The ID of a part of that kind that the car can wear and does not own; 0 if there is none.
int DrawLockedPart(const CarModel& car, GachaType kind, Random& random);
// Unlocks and fits it. False if the car owns it already.
bool FitWonPart(CarModel& car, GachaType kind, int id);
// The ID of the part of that kind that the car wears; a spoiler's is 0 when it wears none.
int FittedPart(const CarModel& car, GachaType kind);
// Fits a part that the car owns. False if it does not own it.
bool RefitOwnedPart(CarModel& car, GachaType kind, int id);

// One spin after another, each from where the last has stopped. Angles are degrees anticlockwise.
class WheelTurn {
public:
    static constexpr int FullCircles = 5;
    static constexpr float Seconds = 4;

    // Ends with the sector that is that far round the wheel at the top.
    void Start(float sectorAngle);
    void Advance(float delta);

    bool turning() const { return elapsed < Seconds; }
    float angle() const;

private:
    float startAngle = 0;
    float finalAngle = 0;
    float elapsed = Seconds;
};

}  // namespace nm
