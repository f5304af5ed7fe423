#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/roads/road_piece.h"
#include "core/data/game_enums.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "world/road/route_point.h"
#include "world/road/waypoint_path.h"

namespace nm {

class DataManager;
class RoadStats;
class WayPointController;

// The road that a race asks for.
struct RoadOrder {
    ModeOption mode = ModeOption::Mission;
    std::string raceScene = "_desert";  // the map's folder
    ThemeOption theme = ThemeOption::Day;
    bool oneWay = true;
    bool useCurve = true;
    float distanceFromStartPoint = 50;  // the route distance of the start line
    // Picks each path of the ring, from LoadWaypointPaths.
    std::function<WaypointPath()> GetNextWaypoint = nullptr;

    // Where its pieces are found.
    std::string folder() const;
};

// One path of the ring, with its road.
struct WaypointStats {
    WayPointController* waypoint;
    RoadStats* road;
    float distanceOffset;  // the route distance at which it begins

    void SetNewPos(const Transform& target) const;
};

// A Mission's checkpoint marker.
struct StageStatus {
    bool isActive;  // placed
    float offset;   // from the start line
};

// The endless road: a ring of paths, each with its road bent along it, of which the one behind the player is moved to
// the front. Route distances count from the first path's start, at z = -100.
class RoadSpawn : public Component {
public:
    // How far ahead markers are placed, and how far behind the player the road stays.
    static constexpr float saveDistance = 300;  // metres

    // These fill an object that stands on the centre line, facing along the road.
    Templates::Builder finishPrefab;
    Templates::Builder stagePrefab;

    // Known once StartGame has ended.
    float zRoadSize = 0;  // metres, as xLaneSize
    float xLaneSize = 0;
    int roadLane = 0;
    bool oneWay = true;
    bool lightOn = false;
    bool shadowLong = false;
    float levelLength = 0;                    // 0 in a mode without a finish line
    std::vector<WaypointStats> waypointList;  // in route order
    std::vector<StageStatus> stageStatus;

    // Builds the scenery, then the ring, a path a frame. Throws AssetError for a folder without pieces or a path
    // shorter than one.
    Sequence StartGame(DataManager& dataManager, RoadOrder order);
    // Makes the meshes of these pieces, one a frame, until StartGame lays the road. Those of its folder that it lays
    // are then ready.
    void MakePiecesAhead(std::vector<RoadPiece> pieces);
    void Start() override;
    // Once a frame, with the player's route distance and that of whoever leads.
    void _Manager(float playerPos, float forFinish);

    // Exact from startDistance to endDistance, which is at least 900 m ahead of the player. A guess beyond.
    RoutePoint GetRoutePoint(float distance) const;
    float startDistance() const { return waypointList.front().distanceOffset; }
    float endDistance() const;
    // The road's surface within 10 m above or below, or else the point itself.
    static PreciseVec3 GetPhysicPointOnRoad(const PreciseVec3& position, const Vec3& upDir);

    void SortWaypoint();

private:
    Sequence MakeOneAFrame();
    Sequence _ExecuteSpawn();
    WaypointStats LayPath(const WaypointPath& source);
    void MeasureLevel(DataManager& dataManager);
    void Recycle();
    void PlaceMarkers(float forFinish);
    // False while that stretch of the road is not laid.
    bool PlaceMarker(std::string name, const Templates::Builder& prefab, float raceDistance, bool onSurface);

    RoadOrder order;
    std::vector<RoadPiece> roadPrefab;
    RunningSequence makingAhead;
    bool useFinishObj = false;
    bool correctFinish = false;  // placed
};

}  // namespace nm
