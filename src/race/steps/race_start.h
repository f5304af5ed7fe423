#pragma once

#include "engine/scene/component.h"
#include "world/road/road_spawn.h"

namespace nm {

class GameRaceController;
class RaceLink;
class VehiclePropManager;
struct CarModel;
struct RaceCarOrder;
struct RaceStage;

// Takes a race from its empty scene to GO: the road, the cars, the traffic, the mode's own set-up and the countdown.
class RaceStart : public Component {
public:
    RaceStart(GameRaceController& race, const RaceLink& link, const RaceStage& stage);

    Sequence StartGame();
    Sequence GameStartConfig();

private:
    WaypointPath GetNextWaypoint();
    const CarModel& GetCarModel();
    RaceCarOrder OrderFor(const CarModel& model) const;
    void SpawnCarPlayer();

    Sequence StartForMode();
    void StartForMissionMode();
    void StartForChallengeMode();

    void SpawnAIPlayer(const CarModel& model);
    void DropFromTheSky(VehiclePropManager& rival);
    void DrawAlongside(VehiclePropManager& rival);
    // Upright on the road, `x` from its centre line.
    void Place(VehiclePropManager& car, float routeDistance, float x) const;

    GameRaceController& race;
    const RaceLink& link;
    RoadOrder roadOrder;
    const std::vector<WaypointPath> waypointPrefabs = LoadWaypointPaths();
    size_t currentCustomIndex = 0;
    bool isUseSuperCar = false;
};

}  // namespace nm
