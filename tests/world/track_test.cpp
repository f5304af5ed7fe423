/*
 * Provides the small race and the fixture that the track tests run on. TrackTest first builds a
 * road, then starts the player, and after that a rival or traffic, which both rely on the player.
 * From then on TrackRace keeps things going frame by frame: it paces the traffic and moves road
 * and camera along with the player. Whatever belongs to the race is created below its game object,
 * so destroying that clears the track.
 */
#include "track_test.h"

#include "art/sounds/sound_bank.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"

namespace nm {

// The traffic manager receives this race while it is still being constructed: racing and player
// get their values after it, so they must not be read from its constructor.
TrackRace::TrackRace()
    : road(gameObject().CreateChild("Road").AddComponent<RoadSpawn>()),
      traffic(gameObject().CreateChild("Traffic").AddComponent<AIManager>(TheData().gameConfig, *this)),
      camera(gameObject().CreateChild("Camera").AddComponent<Camera>()) {
    camera.gameObject().AddComponent<AudioListener>();
    traffic.xLaneSize = RoadLayout::LaneWidth;
}

void TrackRace::FixedUpdate() {
    traffic.BotUpdate(racing && player, true);
}

void TrackRace::LateUpdate() {
    // Until a player is started the road is left alone, and a test can manage it by hand.
    if (!player) return;
    const float distance = player->vehicleStandardInput.realDistanceTravel();
    road._Manager(distance, distance);
    if (rival) rival->vehicleStandardInput.FakeSpeed(1);
    // Precise coordinates keep the view steady far out: near 100 km, neighbouring floats are about
    // 8 mm apart.
    camera.transform().SetPrecisePosition(player->transform().precisePosition() + PreciseVec3{0, 2.4, -6.5});
    camera.transform().SetEulerAngles({7, 0, 0});
}

TrackTest::TrackTest() {
    RegisterSounds();
}

RoadOrder TrackTest::WindingRoad(ModeOption mode, size_t firstPath) {
    return {.mode = mode, .GetNextWaypoint = [paths = LoadWaypointPaths(), next = firstPath]() mutable {
                // The index lives in the lambda and wraps round: with 8 paths, starting at 21
                // gives 5, 6, 7, 0 and so on.
                return paths[next++ % paths.size()];
            }};
}

void TrackTest::BuildRoad(RoadOrder order) {
    if (race) race->gameObject().Destroy();
    Input::ReleaseAll();
    // Lets a frame pass between destroying the old race and creating the new one.
    Step();
    race = Spawn<TrackRace>();
    const RunningSequence building = race->StartSequence(race->road.StartGame(data(), std::move(order)));
    // Building is spread over frames, so the road is complete only once the sequence has stopped.
    ASSERT_TRUE(RunUntil([&] { return !building.running(); }));
}

void TrackTest::BuildStraightRoad() {
    WaypointPath straight{"straight", {Axis::Up}};
    // Multiplying before the division by a float keeps the thirds: 33.3, 66.7, 100, up to about
    // 1233 m.
    for (int i = 1; i <= 37; ++i) straight.points.push_back(Axis::Forward * (i * 100 / 3.f));
    BuildRoad({.mode = ModeOption::Endless, .GetNextWaypoint = [straight] { return straight; }});
}

VehiclePropManager& TrackTest::StartPlayer(int carId, float speed, float x) {
    // Remembered for StartRival, which passes the player's model on.
    playerCarId = carId;
    race->player = &SpawnPlayerCar(race->gameObject(), {*race, race->road, data(), Model(carId)});
    race->StartSequence(race->traffic.StartGame(race->player->vehicleController));
    Launch(*race->player, speed, x);
    return *race->player;
}

VehiclePropManager& TrackTest::StartRival(float speedFactor, float speed, float x) {
    const RaceCarOrder order{*race, race->road, data(), Model(2)};
    race->rival = &SpawnRivalCar(race->gameObject(), order, *race->player, Model(playerCarId), speedFactor);
    Launch(*race->rival, speed, x);
    return *race->rival;
}

void TrackTest::Launch(VehiclePropManager& car, float speed, float x) {
    // The road begins 100 m behind the origin, so z = 0 is 100 m along the route.
    car.transform().SetPosition({x, 0, 0});
    car.transform().SetRotation(NoRotation);
    car.m_rigidbody.SetKinematic(false);
    car.m_rigidbody.velocity = Axis::Forward * speed;
    // Callers therefore get a car that has already moved for two frames.
    Step(2);
}

AIController& TrackTest::PlaceTraffic(int lane, float distance, BotType type, bool oncoming) {
    AIController* car = race->traffic.GetFromPool(type);
    // Reuses a pooled car of this type and spawns one only if there is none.
    if (!car) car = &race->traffic.SpawnVehicle(*data().aiTypeList[type].front());
    car->transform().SetPosition(race->road.GetRoutePoint(distance).Position + Axis::Right * LaneX(lane));
    car->botIndex = TrapIndex;
    car->StartGame(race->player->vehicleStandardInput, race->road, distance, LaneX(lane));
    car->laneIndex = lane;
    car->isReverse = oncoming;
    car->SetBotType(type);
    race->traffic.AddMember(lane, *car);
    car->SetActive(true);
    return *car;
}

float TrackTest::Offset(const VehiclePropManager& car) {
    const RoutePoint& centre = car.vehicleStandardInput.currentPos();
    // Up cross forward points right, so the result is positive to the right of the centre line: on
    // a straight road a car at x = 3 gives 3.
    return glm::dot(car.transform().position() - centre.Position, glm::cross(centre.UpDir, centre.Direction));
}

float TrackTest::SecondsUntil(const std::function<bool()>& condition, float limit) {
    const double start = Time::now();
    // Infinity makes a check for an upper limit or a near value fail when the condition was not
    // met in time.
    return RunUntil(condition, limit) ? static_cast<float>(Time::now() - start) : INFINITY;
}

}  // namespace nm
