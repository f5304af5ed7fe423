/*
 * Checks the route from single spline paths up to whole roads with recycling, markers and tunnel
 * lights. The first tests query a path by distance; later ones build roads from chosen paths and
 * compare route points, folders or error texts. Where no player has been started, the race does
 * not manage the road, so those tests call _Manager themselves. Its first argument moves the
 * recycling along and its second brings up the markers.
 */
#include "engine/base/assets.h"
#include "engine/physics/casts.h"
#include "track_test.h"
#include "world/road/light_vehicle_trigger.h"
#include "world/road/road_stats.h"
#include "world/road/way_point_controller.h"

namespace nm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

MATCHER_P(IsAt, point, "") {
    return glm::distance(Vec3{arg}, point) < 1e-3f;
}

using RouteTest = TrackTest;

TEST_F(RouteTest, OpenPathIsASplineThatHoldsItsEnds) {
    auto& path = Spawn<WayPointController>(WaypointPath{"open", {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}}});
    path.Waypoints[2]->radius = 10;
    EXPECT_EQ(path.Length, 30);
    // Expects a Catmull-Rom curve with the end points doubled. At 5, halfway from z = 0 to 10 with
    // neighbours 0 and 20, that gives (-0 + 9 * 0 + 9 * 10 - 20) / 16 = 4.375. Distances outside
    // the path are held at its ends.
    for (auto [distance, z] : {std::pair{15.f, 15.f}, {5, 4.375f}, {35, 30}, {-3, 0}}) {
        EXPECT_THAT(path.GetRoutePoint(distance).Position, IsAt(Vec3(0, 0, z))) << distance;
    }
    EXPECT_EQ(path.GetRoutePoint(15).OvertakeZoneRight, 15);
    EXPECT_EQ(path.GetRoutePoint(15).UpDir, Axis::Up);
    // At the very end the direction is the zero vector, so it cannot be normalised there.
    EXPECT_EQ(path.GetRoutePoint(30).Direction, Vec3(0));

    // The appended path is moved to start where the first one ends, which puts waypoints on the
    // same spot at 30. A segment of no length must not spoil the position.
    path.AppendNewWaypoint(Spawn<WayPointController>(WaypointPath{"more", {{0, 0, 0}, {0, 0, 0}, {0, 0, 10}}}));
    EXPECT_EQ(path.Length, 40);
    EXPECT_THAT(path.GetRoutePoint(30).Position, IsAt(Vec3(0, 0, 30))) << "two waypoints in one place";
}

TEST_F(RouteTest, LoopedPathWraps) {
    auto& path =
        Spawn<WayPointController>(WaypointPath{"square", {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}, 20, true});
    EXPECT_EQ(path.Length, 40);
    EXPECT_THAT(path.GetRoutePoint(45).Position, IsAt(path.GetRoutePoint(5).Position));
    // Minus 5 wraps to 35, the middle of the closing side from (10, 0, 0) to the origin. The
    // corners before and after it, both at z = 10, bow the curve outwards: (-10 - 10) / 16 =
    // -1.25.
    EXPECT_THAT(path.GetRoutePoint(-5).Position, IsAt(Vec3(5, 0, -1.25f)));
}

TEST_F(RouteTest, RoadTakesWholePiecesAndRebuildsThePathOnThem) {
    const WaypointPath source{"short", {{0, 1, 0}, {0, 0, 125}, {0, 0, 250}}};
    BuildRoad({.mode = ModeOption::Endless, .GetNextWaypoint = [&] { return source; }});
    const WayPointController& path = *race->road.waypointList[0].waypoint;
    // Of the 250 m offered, about 200 are used; seven waypoints make six spans of some 33 m.
    ASSERT_EQ(path.Waypoints.size(), 7u);
    EXPECT_EQ(path.Waypoints[6]->name(), "Waypoint 007");
    EXPECT_THAT(path.Points[0], IsAt(Vec3(0, 0, -100)));
    EXPECT_NEAR(path.Length, 200, 10);
    EXPECT_EQ(race->road.xLaneSize, RoadLayout::LaneWidth);
}

TEST_F(RouteTest, FolderFollowsMapShapeAndThemeExceptInEvents) {
    EXPECT_EQ(RoadOrder{.theme = ThemeOption::Sunset}.folder(), "Road/_desert/curve/sunset");
    EXPECT_EQ((RoadOrder{.raceScene = "_forest", .theme = ThemeOption::None, .useCurve = false}.folder()),
              "Road/_forest/straight");
    EXPECT_EQ((RoadOrder{.mode = ModeOption::Event, .theme = ThemeOption::Night}.folder()), "Road/_desert");
}

TEST_F(RouteTest, EmptyFolderAndShortPathAreClearErrors) {
    EXPECT_THAT([&] { BuildRoad({.raceScene = "_moon"}); },
                ThrowsMessage<AssetError>(HasSubstr("Road/_moon/curve/day")));
    // At 60 m the path is too short to build from, and the message has to name it.
    const auto stub = [] { return WaypointPath{"stub", {{0, 1, 0}, {0, 0, 60}}}; };
    EXPECT_THAT([&] { BuildRoad({.GetNextWaypoint = stub}); },
                ThrowsMessage<AssetError>(HasSubstr("\"stub\" is shorter")));
}

TEST_F(RouteTest, EveryPathIsGentleEvenlyPacedAndOnItsRoadAcrossRecycling) {
    ASSERT_GE(LoadWaypointPaths().size(), 8u);
    // A road holds two paths at a time, so starting at every second one still covers them all.
    for (size_t first = 0; first < LoadWaypointPaths().size(); first += 2) {
        BuildRoad(WindingRoad(ModeOption::Mission, first));
        RoadSpawn& road = race->road;
        ASSERT_EQ(road.waypointList.size(), 2u);
        RoutePoint last = road.GetRoutePoint(0);
        for (float distance = 2; distance < 6000; distance += 2) {
            // Recycling comes before the queries. The previous point was taken before it, so a
            // jump in the route would show in the comparisons below.
            road._Manager(distance, 0);
            SCOPED_TRACE(distance);
            ASSERT_GE(road.endDistance() - distance, 899);
            const RoutePoint point = road.GetRoutePoint(distance);
            ASSERT_LT(Angle(point.Direction, Axis::Forward), 12);
            ASSERT_LT(Angle(point.Direction, last.Direction), 0.3f);
            // Two metres of distance have to be two metres of road, or a car would seem to change
            // speed along the curve.
            ASSERT_NEAR(glm::distance(point.Position, last.Position), 2, 0.01);
            // The ray starts 1 m above the route, so a hit at 1 m means the surface lies right at
            // the route's height.
            const auto hit = Physics::Raycast(point.Position + Axis::Up, -Axis::Up, 2, MaskOf(Layer::Road));
            ASSERT_TRUE(hit);
            ASSERT_NEAR(hit->distance, 1, 0.02);
            last = point;
        }
    }
}

TEST_F(RouteTest, MarkersAndFinishArePlacedOnceWhenTheyComeWithin300Metres) {
    // Set before the road is built, which is given this data.
    data().levelMissionData.listLevelMission[0].listStage = {{.positionStage = 0.5f}};
    BuildRoad(WindingRoad(ModeOption::Mission, 1));
    RoadSpawn& road = race->road;
    std::vector<Vec3> placed;
    road.stagePrefab = road.finishPrefab = [&](GameObject& marker) { placed.push_back(marker.transform().position()); };
    ASSERT_EQ(road.levelLength, data().currentLevel().length * 10);

    // The limit is strict: with exactly 300 m to go nothing appears, one metre later the marker
    // does. The stage appears just after 200, so it counts as 500, yet it stands at route distance
    // 550; the finish has the same 50 m shift.
    const std::pair<float, size_t> steps[] = {
        {200, 0}, {201, 1}, {road.levelLength - 300, 1}, {road.levelLength - 299, 2}, {road.levelLength, 2}};
    for (auto [distance, count] : steps) {
        road._Manager(0, distance);
        ASSERT_EQ(placed.size(), count) << distance;
    }
    EXPECT_LT(glm::distance(placed[0], road.GetRoutePoint(550).Position), 0.02);
    EXPECT_THAT(placed[1], IsAt(road.GetRoutePoint(road.levelLength + 50).Position));
}

TEST_F(RouteTest, HeadlightsBurnBetweenATunnelsTriggers) {
    BuildStraightRoad();
    for (GameObject* gate : std::vector{&GameObject::Create("in"), &GameObject::Create("out")}) {
        gate->transform().SetPosition({0, 0, gate->name() == "in" ? 20 : 40});
        gate->AddComponent<LightVehicleTrigger>(gate->name() == "in");
    }
    VehiclePropManager& car = StartPlayer(SlowestCar, 40);
    car.vehicleVisualStats.onLightFake = true;
    // The places have to be in driving order, since the car passes each of them once.
    for (auto [z, lit] : {std::pair{10, false}, {30, true}, {48, false}}) {
        ASSERT_TRUE(RunUntil([&, z = z] { return car.transform().position().z > z; }));
        EXPECT_EQ(car.visual.headLights->activeSelf(), lit) << z;
    }
}

}  // namespace
}  // namespace nm
