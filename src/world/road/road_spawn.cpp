/*
 * Lays the route as a ring of paths and keeps it running ahead of the player. StartGame loads the
 * pieces, lays and links the paths one after another, then measures the race. From then on
 * _Manager moves the rear path to the front as the player advances, and places markers once there
 * is road for them. These steps share waypointList, sorted by distanceOffset, so front() is the
 * rearmost path and back() the furthest. The ring must be laid before _Manager or the distance
 * lookups are called, as they read its elements unchecked.
 */
#include "world/road/road_spawn.h"

#include <fmt/core.h>

#include "art/roads/scenery.h"
#include "core/data/data_manager.h"
#include "engine/base/assets.h"
#include "engine/base/random.h"
#include "engine/physics/casts.h"
#include "engine/render/renderer.h"
#include "world/road/road_stats.h"
#include "world/road/way_point_controller.h"

namespace nm {
namespace {

const Vec3 RouteStart{0, 0, -100};  // metres
constexpr int RingPaths = 3;
constexpr int MissionRingPaths = 2;
constexpr float SettleTime = 0.25f;  // seconds
constexpr float SurfaceReach = 10;   // metres
constexpr float MetresPerKilometre = 1000;

void Place(Transform& object, const Transform& target) {
    object.SetPrecisePosition(target.precisePosition());
    object.SetRotation(target.rotation());
}

const Transform& EndOf(const WaypointStats& path) {
    return path.waypoint->Waypoints.back()->transform();
}

// Joins both levels: the controllers, which lets the spline run straight on past the end, and the
// waypoints, for whoever follows nextPoint.
void Link(const WaypointStats& from, const WaypointStats& to) {
    from.waypoint->nextController = to.waypoint;
    from.waypoint->Waypoints.back()->nextPoint = to.waypoint->Waypoints.front();
}

}  // namespace

std::string RoadOrder::folder() const {
    constexpr const char* ThemeFolders[] = {"", "/day", "/sunset", "/night", "/rain", "/winter"};
    if (mode == ModeOption::Event) return "Road/" + raceScene;
    // The theme's numeric value is the index, so ThemeFolders must keep the order of ThemeOption.
    return "Road/" + raceScene + (useCurve ? "/curve" : "/straight") + ThemeFolders[static_cast<int>(theme)];
}

void WaypointStats::SetNewPos(const Transform& target) const {
    Place(road->transform(), target);
    Place(waypoint->transform(), target);
    // The cached points are world positions, so they are stale as soon as the path has moved.
    waypoint->CachePositionsAndDistances();
}

void RoadSpawn::MakePiecesAhead(std::vector<RoadPiece> pieces) {
    roadPrefab = std::move(pieces);
}

void RoadSpawn::Start() {
    if (!roadPrefab.empty()) makingAhead = StartSequence(MakeOneAFrame());
}

Sequence RoadSpawn::MakeOneAFrame() {
    while (MakeNextPiece(roadPrefab)) co_await NextFrame();
}

Sequence RoadSpawn::StartGame(DataManager& dataManager, RoadOrder newOrder) {
    // MakeOneAFrame reads roadPrefab again on each frame, so it is stopped before the list is
    // replaced.
    makingAhead.Stop();
    order = std::move(newOrder);
    // What is already held of the folder's pieces is shared.
    roadPrefab = LoadRoadPieces(order.folder(), order.oneWay);
    if (roadPrefab.empty()) throw AssetError{"There are no road pieces in " + order.folder()};
    BuildScenery(gameObject(), order.folder());
    // Only an Endless run places letters.
    PreloadRaceArt(order.mode == ModeOption::Endless);
    co_await WaitFixedUpdate();

    oneWay = order.oneWay;
    // Read here because _ExecuteSpawn empties roadPrefab.
    lightOn = roadPrefab.front().lightOn;
    shadowLong = roadPrefab.front().shadowLong;
    co_await _ExecuteSpawn();
    MeasureLevel(dataManager);
}

Sequence RoadSpawn::_ExecuteSpawn() {
    const int maxPathSpawn = order.mode == ModeOption::Mission ? MissionRingPaths : RingPaths;
    for (int i = 0; i < maxPathSpawn; ++i) {
        const WaypointStats path = LayPath(order.GetNextWaypoint());
        if (i > 0) {
            Link(waypointList.back(), path);
            path.road->SyncWithPrevious(*waypointList.back().road);
        }
        // Added last, since LayPath, Link and SyncWithPrevious above all need back() to be the
        // path before this one.
        waypointList.push_back(path);
        // Where frames ready what is to come, each path is laid and first drawn in a frame of its own.
        if (Renderer::preparesAhead()) {
            co_await NextFrame();
        } else {
            co_await WaitEndOfFrame();
        }
    }
    // Recycling keeps the cyclic order, so these links hold for the whole run. Until the first
    // path is moved, this one leads back to the start of the route.
    Link(waypointList.back(), waypointList.front());
    // From now on the paths are moved, never laid again: what their pieces were made from can go.
    roadPrefab.clear();
    co_await WaitSeconds(SettleTime);
}

WaypointStats RoadSpawn::LayPath(const WaypointPath& source) {
    const auto createAtEnd = [this](std::string name) -> GameObject& {
        GameObject& object = gameObject().CreateChild(std::move(name));
        object.transform().SetPosition(RouteStart);
        // Takes the rotation too, so the new path sets off in the direction in which the last one
        // ends.
        if (!waypointList.empty()) Place(object.transform(), EndOf(waypointList.back()));
        return object;
    };
    auto& path = createAtEnd(source.name).AddComponent<WayPointController>(source);
    auto& road = createAtEnd("Road").AddComponent<RoadStats>(Random::game().Pick(roadPrefab));
    zRoadSize = road.roadSizeZ;
    roadLane = road.roadLane;
    xLaneSize = (road.roadSizeX - 2 * RoadLayout::ShoulderWidth) / roadLane;

    // Rounds down: with pieces of 100 m, a path of 1050 m gets 10. ExecuteData then refits the
    // waypoints to the road, so Length follows what was laid.
    const int pieces = FloorToInt(path.Length / zRoadSize);
    if (pieces < 1) throw AssetError{fmt::format("The path \"{}\" is shorter than one road piece", source.name)};
    // Starts at 1 because the RoadStats constructor has already laid the first piece.
    for (int i = 1; i < pieces; ++i) road.AppendData(Random::game().Pick(roadPrefab));
    road.ExecuteData(path);
    // This path is not in the list yet, so endDistance() is still the end of the one before, which
    // is where this one begins.
    return {&path, &road, waypointList.empty() ? 0 : endDistance()};
}

void RoadSpawn::MeasureLevel(DataManager& dataManager) {
    const float rowUnit = dataManager.gameConfig.aiManagerZBotSize;
    switch (order.mode) {
        case ModeOption::Dual: levelLength = rowUnit * dataManager.currentLevelDual().length; break;
        case ModeOption::Event: levelLength = rowUnit * dataManager.currentLevelEvent().length; break;
        case ModeOption::Mission:
            levelLength = rowUnit * dataManager.currentLevel().length;
            // Stage positions are given in kilometres: 1.5 becomes an offset of 1500 m from the
            // start line.
            for (const auto& stage : dataManager.currentMission().listStage) {
                stageStatus.push_back({false, stage.positionStage * MetresPerKilometre});
            }
            break;
        // Leaves levelLength at 0 and useFinishObj false, so no finish marker is placed.
        default: return;
    }
    useFinishObj = true;
}

void RoadSpawn::_Manager(float playerPos, float forFinish) {
    // By now the rear path lies more than saveDistance behind. With three paths of 1000 m, the
    // second begins at 1000, so the first is moved once the player passes 1300, and gets the
    // offset 3000. Markers come afterwards, so they can use the stretch just gained.
    if (playerPos > waypointList[1].distanceOffset + saveDistance) Recycle();
    PlaceMarkers(forFinish);
}

void RoadSpawn::Recycle() {
    // A copy, because sorting shifts the elements and a reference to back() would then name
    // another path.
    const WaypointStats last = waypointList.back();
    // The largest offset in the list, so the sort carries this path to the back, where the next
    // lines expect it.
    waypointList.front().distanceOffset = endDistance();
    SortWaypoint();
    waypointList.back().SetNewPos(EndOf(last));
    // Comes after the move, since the joint is bent to fit where the two roads now meet.
    waypointList.back().road->SyncWithPrevious(*last.road);
}

void RoadSpawn::SortWaypoint() {
    std::ranges::stable_sort(waypointList, {}, &WaypointStats::distanceOffset);
}

void RoadSpawn::PlaceMarkers(float forFinish) {
    for (StageStatus& stage : stageStatus) {
        if (stage.isActive || forFinish <= stage.offset - saveDistance) continue;
        // A marker that finds no road yet stays inactive and is tried again on the next call. The
        // finish works the same way.
        stage.isActive = PlaceMarker("Stage", stagePrefab, stage.offset, true);
    }
    if (useFinishObj && !correctFinish && forFinish > levelLength - saveDistance) {
        correctFinish = PlaceMarker("Finish", finishPrefab, levelLength, false);
    }
}

bool RoadSpawn::PlaceMarker(std::string name, const Templates::Builder& prefab, float raceDistance, bool onSurface) {
    // From race distance to route distance: with the start line at 50, a finish at 2000 m stands
    // at 2050.
    const float distance = raceDistance + order.distanceFromStartPoint;
    if (distance >= endDistance()) return false;
    const RoutePoint point = GetRoutePoint(distance);
    Templates::Instantiate(std::move(name), gameObject(), [&](GameObject& marker) {
        marker.transform().SetPosition(onSurface ? Vec3{GetPhysicPointOnRoad(point.Position, point.UpDir)}
                                                 : point.Position);
        marker.transform().SetRotation(point.rotation());
        if (prefab) prefab(marker);
    });
    return true;
}

float RoadSpawn::endDistance() const {
    return waypointList.back().distanceOffset + waypointList.back().waypoint->Length;
}

RoutePoint RoadSpawn::GetRoutePoint(float distance) const {
    if (distance > endDistance()) {
        RoutePoint point = GetRoutePoint(distance - endDistance());
        point.Position += EndOf(waypointList.back()).position();
        return point;
    }
    // Searches from the furthest path back to the first that begins at or before the distance.
    // With offsets 0, 1000 and 2000, a distance of 1500 is 500 m into the second, and exactly 1000
    // belongs to the second, not the first. Anything before the ring falls to the rearmost path
    // with a negative distance.
    auto path = waypointList.rbegin();
    while (path->distanceOffset > distance && path + 1 != waypointList.rend()) ++path;
    return path->waypoint->GetRoutePoint(distance - path->distanceOffset);
}

PreciseVec3 RoadSpawn::GetPhysicPointOnRoad(const PreciseVec3& position, const Vec3& upDir) {
    const PreciseVec3 above = position + PreciseVec3{upDir * SurfaceReach};
    // Starts above the point and reaches twice as far, so the surface is found on either side of
    // it. Only the Road layer counts, which leaves out the rails.
    const auto hit = Physics::Raycast(above, -upDir, 2 * SurfaceReach, MaskOf(Layer::Road));
    return hit ? hit->point : position;
}

}  // namespace nm
