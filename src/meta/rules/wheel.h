#pragma once

#include <span>

#include "core/data/catalogues/reward_data.h"

namespace nm {

class Random;
struct CarModel;

constexpr bool IsPart(GachaType type) {
    return type >= GachaType::COLOR && type <= GachaType::SPOILER;
}

// The first sector whose running weight reaches the roll, or else the last.
int SectorAt(std::span<const RewardModel> sectors, float roll);
// Each sector comes up in proportion to its weight.
int DrawSector(std::span<const RewardModel> sectors, Random& random);

// The ID of a part of that kind that the car can wear and does not own; 0 if there is none.
int DrawLockedPart(const CarModel& car, GachaType kind, Random& random);
// Unlocks and fits it. False if the car owns it already.
bool FitWonPart(CarModel& car, GachaType kind, int id);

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
