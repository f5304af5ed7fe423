#pragma once

#include "engine/platform/input.h"
#include "support/data_test.h"
#include "world/race_link.h"
#include "world/road/road_spawn.h"
#include "world/vehicles/race_cars.h"
#include "world/vehicles/traffic/ai_controller.h"
#include "world/vehicles/traffic/ai_manager.h"

namespace nm {

class Camera;

// The least that a race does for the road and the cars: it recycles the one, paces the traffic, and notes what it is
// told.
class TrackRace : public Component, public RaceLink {
public:
    static constexpr float HighSpeed = 30;

    TrackRace();

    RoadSpawn& road;
    AIManager& traffic;
    Camera& camera;  // behind the player
    VehiclePropManager* player = nullptr;
    VehiclePropManager* rival = nullptr;

    bool racing = true;
    bool paused = false;
    bool boosting = false;
    bool shielded = false;
    bool inTutorial = false;
    std::vector<std::string> told;

    bool isRace() const override { return racing; }
    bool isPause() const override { return paused; }
    bool isComplete() const override { return false; }
    bool isHighSpeed() const override { return player->vehicleController.speed() > HighSpeed; }
    bool isBoosting() const override { return boosting; }
    bool useShield() const override { return shielded; }
    bool isUseTutorial() const override { return inTutorial; }
    float highSpeedConfig() const override { return HighSpeed; }
    void OnDead(int botIndex) override { told.push_back("dead " + std::to_string(botIndex)); }
    void DestroyTrigger(const Vec3&, bool isLeft) override {
        told.push_back(isLeft ? "destroyed left" : "destroyed right");
    }
    void CamDestroyAnim(const Vec3&, bool) override { told.push_back("camera"); }
    void OnFinishTutorial() override { told.push_back("tutorial"); }

private:
    void FixedUpdate() override;
    void LateUpdate() override;
};

// A test with the real road, cars and traffic.
class TrackTest : public DataTest {
protected:
    static constexpr int SlowestCar = 1;
    static constexpr int FastestCar = 21;
    static constexpr int TrapIndex = 42;

    TrackTest();

    // Each of these two starts afresh.
    void BuildRoad(RoadOrder order);
    void BuildStraightRoad();
    // The shipped paths, in turn.
    static RoadOrder WindingRoad(ModeOption mode = ModeOption::Endless, size_t firstPath = 0);

    // Both set off 100 m along the route, `x` from its centre line.
    VehiclePropManager& StartPlayer(int carId, float speed = 0, float x = 0);
    VehiclePropManager& StartRival(float speedFactor, float speed = 0, float x = 0);
    AIController& PlaceTraffic(int lane, float distance, BotType type = BotType::A, bool oncoming = false);

    static CarModel& Model(int carId) { return *data().carData.GetCar(carId); }
    static float LaneX(int lane) { return RoadLayout::LaneWidth * (1.5f - lane); }
    // From the centre line.
    static float Offset(const VehiclePropManager& car);
    // Frames as seconds, or forever if the condition does not come to hold.
    float SecondsUntil(const std::function<bool()>& condition, float limit = 30);

    Ref<TrackRace> race;

private:
    void Launch(VehiclePropManager& car, float speed, float x);

    int playerCarId = SlowestCar;
};

}  // namespace nm
