/*
 * Works out what a race is set up with: its tuning, time limit, mission paths, lent cars, and the
 * speeds of a trial car and of the rival. RaceTuning::Load() reads the designer's file into a
 * plain struct that the path and rival rules take as an argument. The functions keep no state of
 * their own, though picking a car draws on the game's random generator.
 */
#include "race/rules/race_rules.h"

#include "core/data/ai_game_level.h"
#include "core/data/catalogues/car_data.h"
#include "engine/base/json.h"
#include "engine/base/random.h"

namespace nm {
namespace {

constexpr int MaxReliefSteps = 4;
constexpr float ReliefPerLoss = 0.1f;  // of the time limit
// The first missions leave time for their tutorials.
constexpr int LastTeachingMission = 3;
constexpr float TeachingTime = 10;  // seconds

constexpr float TimeExtraPredict = 6;     // seconds
constexpr float SuperCarSpeedMargin = 2;  // m/s

// The reference returned points into listCars, so the catalogue must outlive it. The list must not
// be empty, because its last car is the fallback.
template <class Test>
const CarModel& PickCar(const CarData& cars, Test fits) {
    std::vector<const CarModel*> candidates;
    for (const CarModel& car : cars.listCars) {
        if (fits(car)) candidates.push_back(&car);
    }
    return candidates.empty() ? cars.listCars.back() : *Random::game().Pick(candidates);
}

}  // namespace

RaceTuning RaceTuning::Load() {
    const Json json = Json::Load("race/race.json");
    RaceTuning tuning;
    tuning.distanceFromStartPoint = json["startLine"].As<float>();
    tuning.highSpeed = DialSpeed{json["highSpeed"].As<float>()};
    tuning.nitroScaleSpeed = json["nitro"]["speedFactor"].As<float>();
    tuning.nitroScaleSpeedDual = json["nitro"]["speedFactorInDual"].As<float>();
    tuning.aispeedMinDual = json["rival"]["slowest"].As<float>();
    tuning.aiSpeedMaxDual = json["rival"]["fastest"].As<float>();
    tuning.magnetDistance = json["magnet"]["reach"].As<float>();
    tuning.magnetMoveSpeed = json["magnet"]["pullSpeed"].As<float>();
    tuning.nearMissGap = json["nearMissGap"].As<float>();
    // Kept in file order: the first entry belongs to mission 1.
    for (const Json& order : json["missionPaths"].Items()) {
        tuning.waypointMissionOrders.push_back({order.AsList<int>()});
    }
    return tuning;
}

float Relief(int losses, int allowance) {
    // With an allowance of 3, five losses give 2 steps, or 0.2; from seven on it stays at 0.4.
    return losses > allowance ? std::min(losses - allowance, MaxReliefSteps) * ReliefPerLoss : 0;
}

float MissionTimeLimit(float rowSeconds, float relief, int newestMission) {
    // Relief stretches the row's time but not the teaching time: 60 s with 0.2 relief at mission 2
    // gives 72 + 10 = 82 s.
    return (1 + relief) * rowSeconds + (newestMission <= LastTeachingMission ? TeachingTime : 0);
}

std::optional<size_t> OrderedPath(const RaceTuning& tuning, int mission, size_t place, size_t pathCount) {
    if (mission < 1 || mission > std::ssize(tuning.waypointMissionOrders)) return std::nullopt;
    const std::vector<int>& order = tuning.waypointMissionOrders[mission - 1].data;
    // The file numbers paths from 1 and the result counts from 0, so 3 becomes 2. The place is
    // checked before it is used as an index, and a number outside the available paths leaves the
    // choice to chance.
    if (place >= order.size() || order[place] < 1 || order[place] > static_cast<int>(pathCount)) return std::nullopt;
    return order[place] - 1;
}

const CarModel& PickSuperCar(const CarData& cars, const CarModel& current) {
    return PickCar(
        cars, [&](const CarModel& car) { return !car.Rented && !car.Unlock && car.maxSpeed() > current.maxSpeed(); });
}

const CarModel& PickEventCar(const CarData& cars) {
    return PickCar(cars, [](const CarModel& car) { return car.UnlockType == PRICE_TYPE::EVENTS; });
}

float SuperCarSpeed(float levelLength, float rowSeconds) {
    // 1500 m in a row of 56 s gives 1500 / 50 + 2 = 32 m/s. The floor of 1 s keeps the divisor
    // positive for very short rows.
    return levelLength / std::max(rowSeconds - TimeExtraPredict, 1.f) + SuperCarSpeedMargin;
}

float RivalSpeedFactor(const AIGameLevel& level, const RaceTuning& tuning, int winStreak, float extraPercent) {
    const float percent = level.GetDualAiSpeedBase() + level.GetDualAiWinstreakAdd() * winStreak;
    // The extra comes after the clamp and may exceed the fastest setting: 130 percent is held to
    // 1.2, and 10 extra makes 1.3.
    return std::clamp(percent / 100, tuning.aispeedMinDual, tuning.aiSpeedMaxDual) + extraPercent / 100;
}

}  // namespace nm
