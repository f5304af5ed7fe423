#pragma once

#include <optional>
#include <vector>

#include "core/data/dial_speed.h"
#include "core/data/levels/level_rows.h"

// The rules by which a race is set up.
namespace nm {

struct AIGameLevel;
struct CarData;
struct CarModel;

// What a designer tunes in assets/race/race.json. Lengths are metres.
struct RaceTuning {
    float distanceFromStartPoint = 50;  // the route distance of the start line
    DialSpeed highSpeed{120};
    float nitroScaleSpeed = 1.2f;  // times the top speed, as the next three
    float nitroScaleSpeedDual = 1.3f;
    float aispeedMinDual = 0.5f;
    float aiSpeedMaxDual = 1.2f;
    float magnetDistance = 20;
    float magnetMoveSpeed = 6;  // m/s
    float nearMissGap = 1;      // between the two cars' sides
    std::vector<WaypointCustomOrder> waypointMissionOrders;

    static RaceTuning Load();
};

// By how much a mission eases off after that many losses of one kind: 0 to 0.4.
float Relief(int losses, int allowance);
// `newestMission` is the one that the player has reached, whichever is being raced.
float MissionTimeLimit(float rowSeconds, float relief, int newestMission);

// The index of the path that a mission lays in that place of its ring; nothing where chance is to choose.
std::optional<size_t> OrderedPath(const RaceTuning& tuning, int mission, size_t place, size_t pathCount);

// The car to lend for a trial: a locked one that is faster, or else the catalogue's last.
const CarModel& PickSuperCar(const CarData& cars, const CarModel& current);
const CarModel& PickEventCar(const CarData& cars);
// In metres a second: enough to win the level with time to spare.
float SuperCarSpeed(float levelLength, float rowSeconds);

// The rival's top speed as a share of the player's.
float RivalSpeedFactor(const AIGameLevel& level, const RaceTuning& tuning, int winStreak, float extraPercent);

}  // namespace nm
