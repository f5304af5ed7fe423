#pragma once

#include <map>
#include <vector>

#include "core/data/game_config.h"
#include "core/data/game_enums.h"
#include "engine/base/curve.h"
#include "engine/scene/singleton.h"

namespace nm {

class AIController;
class RaceLink;
class VehicleController;
struct AIData;

// The race's traffic: a list of cars for each lane, each linked to the one in front of it; the speed they share; and a
// pool of parked ones. Lane 0 is the rightmost.
class AIManager : public Singleton<AIManager> {
public:
    using Lane = std::vector<AIController*>;  // by rising route distance

    AIManager(const GameConfig& config, RaceLink& race);

    // The yaw of a change to the left, in radians, over its progress.
    Curve turnRotationCurve{{0, 0}, {0.5f, -0.1f}, {1, 0}};
    int laneTotal = 4;
    float xLaneSize = 4;       // metres
    float distanceToTurn = 5;  // a car halts this many metres from the one in front
    float aiSpeed = 10;        // where traffic does not keep pace with the player
    float minAiSpeed = 25;     // a slower player counts as this fast
    size_t maxPoolCount = 50;

    // Of this physics step.
    bool isRace = false;
    float aiSpeedDynamic = 0;  // m/s

    float zBotSize() const { return config.aiManagerZBotSize; }
    float deltaActive() const { return config.aiManagerTrapLengthActive; }
    float deltaSpeed() const { return config.aiManagerScaleSpeedWithPlayer; }
    bool useScaleAiSpeed() const { return config.useScaleAiSpeedWithPlayer; }
    // In row units: what the player covers while a car drives to its trap.
    float distanceToActiveBot() const { return deltaActive() / deltaSpeed(); }
    // In metres: how far ahead of the player a car wakes, and an oncoming one.
    float distanceTrigger() const { return (distanceToActiveBot() - deltaActive()) * zBotSize(); }
    float distanceTriggerReverse() const { return (distanceToActiveBot() + deltaActive()) * zBotSize(); }
    float GetRotationValue(float time) const { return turnRotationCurve.Evaluate(time); }
    const std::map<int, Lane>& listAI() const { return aiControllers; }

    // A new vehicle, complete and in one of its colours, on an inactive child. Arm it with AIController::StartGame.
    AIController& SpawnVehicle(const AIData& vehicle);
    // A parked one of that type, if there is any.
    AIController* GetFromPool(BotType botType);

    void ClearCached() { aiControllers.clear(); }
    // The car is the farthest of its lane so far.
    void AddMember(int lane, AIController& car);
    // Parks the car, or destroys it if the pool is full.
    void RemoveMember(int lane, AIController& car);
    // The same for one that is in no lane.
    void Park(AIController& car);
    void UpdateList(int oldLane, int newLane, AIController& car);
    static void UpdateLaneTarget(const Lane& cars, bool isReverse);

    // Once the first cars are placed.
    Sequence StartGame(const VehicleController& playerVehicle);
    // In each physics step.
    void BotUpdate(bool racing, bool canScaleSpeed);

private:
    // False if the lane does not hold it.
    bool TakeOut(int lane, AIController& car);
    static void SortAndLink(Lane& cars);

    const GameConfig& config;
    RaceLink& race;
    Ref<const VehicleController> player;
    std::map<int, Lane> aiControllers;
    std::vector<AIController*> aiPooling;
};

}  // namespace nm
