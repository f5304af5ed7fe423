/*
 * Builds a race car in stages and returns it tuned. CarAssembly attaches the components inside the
 * instantiation callback, handing the earlier ones to the later ones by reference. Ready then
 * places the car, lets the order dress it and starts its driver. After that the spawn functions
 * write the speeds and forces, and start the engine sound last.
 */
#include "world/vehicles/race_cars.h"

#include "core/audio/sound_manager.h"
#include "core/data/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/json.h"
#include "engine/physics/collider.h"
#include "engine/scene/step_interpolation.h"
#include "world/race_link.h"
#include "world/road/road_spawn.h"
#include "world/road/way_point_controller.h"
#include "world/vehicles/ai_vehicle_input.h"
#include "world/vehicles/detachable_part.h"
#include "world/vehicles/sound/engine_sound_bridge.h"
#include "world/vehicles/sound/layered_engine_sound.h"
#include "world/vehicles/sound/layered_engine_sound_lite.h"

namespace nm {
namespace {

// From a car's statistics to its physics.
constexpr float DriveForcePerPower = 800;    // newtons per point of power
constexpr float BrakeForcePerBraking = 200;  // newtons per point of braking
constexpr float SteeringPerDegree = 10;      // points of steering per degree of wheel angle
constexpr float IdleSpeedShare = 0.4f;       // of the top speed
constexpr float RivalEngineVolume = 0.6f;    // of the sound-effect volume

// A hovering craft has no wheels to show, and rests on as wide a stance as a car's.
Vec3 HoverSupport(const Vec3& hub) {
    constexpr float HalfTrack = 0.85f;  // metres
    // A hub at x = -0.6 moves out to -0.85, while its height and its place along the car stay as
    // they were.
    return {Sign(hub.x) * HalfTrack, hub.y, hub.z};
}

// Fills a car's object with its components. The driver comes before the vehicle, so that its inputs act in their step.
class CarAssembly {
public:
    CarAssembly(GameObject& car, const RaceCarOrder& order, CarForm form)
        : car(car), order(order), visual(BuildCar(car, order.model.model, form)) {}

    // The references fix much of this order: the body goes into the vehicle, both go into the
    // nitro, and the sound goes into the bridge before the audio takes all of them. A step can
    // move up only as far as the last component it is given.
    template <class Driver, class EngineSound, class... DriverArgs>
    Driver& Assemble(std::string_view tag, const DriverArgs&... driverArgs) {
        car.SetTag(std::string{tag});
        car.SetLayer(Layer::Player);
        Rigidbody& body = AddBody();
        auto& driver = car.AddComponent<Driver>(visual.body->transform(), driverArgs...);
        VehicleController& vehicle = AddVehicle(body);
        car.AddComponent<RigidbodyPause>(body, vehicle);
        VehicleNitro& nitro = AddNitro(body, vehicle);
        AddDamage(body, vehicle);
        car.AddComponent<VehicleVisualStats>(visual, vehicle, driver).onNightMap = order.road.lightOn;
        car.AddComponent<VehicleCustomEffect>(BuildCarEffects(car, visual), vehicle, nitro, driver);

        auto& sound = car.AddComponent<EngineSound>(LayeredSoundConfig::Load(order.model.family));
        auto& bridge = car.AddComponent<EngineSoundBridge>(sound, vehicle, driver.meshTransform);
        car.AddComponent<VehicleAudio>(vehicle, sound, bridge, order.race);
        car.AddComponent<VehiclePropManager>(visual);
        return driver;
    }

    // Needs the driver that Assemble returns. The sensor sits at the front right corner of the
    // car's bounds, so it follows the size of the model, while its height, length and radius come
    // from the tuning file.
    void AimSensors(TrafficSensors& sensors) const {
        const Json json = tuning["rivalSensors"];
        sensors.sensorLength = json["length"].As<float>();
        sensors.sensorRadius = json["radius"].As<float>();
        sensors.rightSensor = {visual.bounds.max.x, json["height"].As<float>(), visual.bounds.max.z};
    }

private:
    Rigidbody& AddBody() {
        const Json json = tuning["body"];
        Bounds hull = visual.bounds;
        const Vec3 inset = json["inset"].As<Vec3>();
        // The inset counts on both sides: a car 2 m wide with an inset of 0.1 gets a box 1.8 m
        // wide.
        hull.min += inset;
        hull.max -= inset;
        // This replaces the lower face outright, so the vertical inset has an effect only at the
        // top. It must stay after the inset is added.
        hull.min.y = json["clearance"].As<float>();
        car.AddComponent<BoxCollider>(hull.size(), hull.center());
        car.AddComponent<StepInterpolation>();

        auto& body = car.AddComponent<Rigidbody>(json["mass"].As<float>());
        const Vec3 front = visual.wheels[CarVisual::FrontLeft].hub->transform().localPosition();
        const Vec3 rear = visual.wheels[CarVisual::RearLeft].hub->transform().localPosition();
        // Midway between the axles: with the front hubs at z = 1.4 and the rear ones at -1.2, the
        // centre of mass lies at 0.1.
        body.SetCenterOfMass({0, json["massHeight"].As<float>(), (front.z + rear.z) / 2});
        body.friction = json["friction"].As<float>();
        // Forces and gravity leave a kinematic body alone, so the car stays put through the rest
        // of its assembly and until the caller releases it.
        body.SetKinematic(true);
        return body;
    }

    VehicleController& AddVehicle(Rigidbody& body) {
        std::vector<Wheel> wheels;
        for (const WheelVisual& wheel : visual.wheels) {
            Transform& hub = wheel.hub->transform();
            // The hub is moved before the wheel is made, because the wheel is given the hub's
            // height and whether it lies ahead of the car's origin.
            if (visual.hovers) hub.SetLocalPosition(HoverSupport(hub.localPosition()));
            wheels.emplace_back(hub, hub.localPosition().y, hub.localPosition().z > 0);
        }
        return car.AddComponent<VehicleController>(body, wheels,
                                                   VehicleSettings::Read(Json::Load("vehicles/handling.json")));
    }

    VehicleNitro& AddNitro(Rigidbody& body, VehicleController& vehicle) {
        const Json json = tuning["nitro"];
        auto& hiss = car.AddComponent<AudioSource>();
        hiss.SetClip(SoundManager::FindClip("sfx_nitro_hiss"));
        hiss.loop = true;
        auto& nitro = car.AddComponent<VehicleNitro>(body, vehicle, order.race);
        nitro.nitroScaleSpeed = order.nitroScaleSpeed;
        nitro.nitroForce = json["force"].As<float>();
        nitro.boostSnd.snd = hiss;
        nitro.boostSnd.maxVolume = json["hissVolume"].As<float>();
        // One rate serves both ways, so the hiss fades out as fast as it fades in.
        nitro.boostSnd.onRate = nitro.boostSnd.offRate = json["hissRate"].As<float>();
        return nitro;
    }

    void AddDamage(Rigidbody& body, VehicleController& vehicle) {
        const Json json = tuning["damage"];
        auto& damage = car.AddComponent<VehicleDamage>(vehicle, *visual.body);
        damage.damageRadius = json["radius"].As<float>();
        damage.maximumDamage = json["maximum"].As<float>();
        damage.randomizeVertices = json["crumple"].As<float>();
        damage.glassMesh = visual.glass;
        damage.glassBrokenMaterial = visual.brokenGlass;
        // Each loose part gets a body of its own, joined to the car's, which is why the car's body
        // is handed on.
        for (MeshRenderer* part : visual.looseParts) MakeDetachable(*part, body);
    }

    // Loose, it hangs askew by its heavier end.
    void MakeDetachable(MeshRenderer& part, Rigidbody& carBody) const {
        const Json json = tuning["looseParts"];
        GameObject& object = part.gameObject();
        const Bounds& bounds = part.mesh->bounds();
        object.SetLayer(Layer::Debris);
        object.AddComponent<BoxCollider>(bounds.size(), bounds.center());
        auto& body = object.AddComponent<Rigidbody>(json["mass"].As<float>());
        // For a part that reaches 0.8 m to its right, the centre of mass lies 0.4 m off the
        // middle.
        body.SetCenterOfMass({bounds.max.x / 2, 0, 0});
        // Two angular axes may swing up to the limit set below, and the middle one is locked.
        // DetachablePart saves these motions when it starts and then locks the joint, so the swing
        // shows only after enough knocks.
        const JointMotions loose{.angular = {JointMotion::Limited, JointMotion::Locked, JointMotion::Limited}};
        object.AddComponent<Joint>(body, carBody, loose).angularLimit = json["swing"].As<float>();
        object.AddComponent<DetachablePart>();
    }

    GameObject& car;
    // Held by reference, so the order has to outlive the assembly, which itself lives only as long
    // as the callback.
    const RaceCarOrder& order;
    const Json tuning = Json::Load("vehicles/race_car.json");
    const CarVisual visual;
};

// Sets a freshly assembled car on the route, dressed and with its driver started.
VehiclePropManager& Ready(GameObject& car, const RaceCarOrder& order) {
    // Without a curve the car is left where it was instantiated.
    if (order.useCurve) {
        const WayPointController& path = *order.road.waypointList.front().waypoint;
        car.transform().SetPosition(path.firstWayPoint->transform().position() + Axis::Up);
        car.transform().SetRotation(path.startDir);
    }
    auto& hub = *car.GetComponent<VehiclePropManager>();
    // The callback may be empty, and calling an empty std::function throws. Dressing has to come
    // before LoadPop, so that what is collected afterwards is the dressed car.
    if (order.dress) order.dress(car, hub.visual);
    hub.LoadPop();
    // The driver gets the full width of the road: four lanes of 3.5 m make 14 m.
    hub.vehicleStandardInput.StartGame(order.dataManager, order.road.xLaneSize * order.road.roadLane, order.race,
                                       order.road, order.model.carClass == CarClass::SS, order.useCurve);
    return hub;
}

// Both speed limits start out equal. A top speed of 60 gives an idle speed of 24, and 10 points of
// power give 8000 newtons. An acceleration equal to the configured base gives a curve shape of 1;
// that base must not be zero.
void SetDrive(VehicleController& vehicle, const CarModel& model, float topSpeed, float acceleration,
              const GameConfig& config) {
    vehicle.maxSpeedOrigin = vehicle.maxSpeedForward = topSpeed;
    vehicle.defaultSpeedIdle = IdleSpeedShare * topSpeed;
    vehicle.maxDriveForce = model.power() * DriveForcePerPower;
    vehicle.forceCurveShape = acceleration / config.accelBaseValue;
}

}  // namespace

VehiclePropManager& SpawnPlayerCar(GameObject& parent, const RaceCarOrder& order, float minTopSpeed) {
    const CarModel& model = order.model;
    GameObject& object = Templates::Instantiate(model.Name, parent, [&order](GameObject& car) {
        CarAssembly{car, order, CarForm::Race}.Assemble<VehicleStandardInput, LayeredEngineSound>(Tags::Player);
    });
    VehiclePropManager& car = Ready(object, order);
    VehicleController& vehicle = car.vehicleController;
    // A model that reaches 50 with a minimum of 55 gets 55, and one that reaches 60 keeps its 60.
    // The default minimum of 0 changes nothing.
    const float topSpeed = std::max(model.maxSpeed().metresPerSecond(), minTopSpeed);
    SetDrive(vehicle, model, topSpeed, model.acceleration, order.dataManager.gameConfig);
    // 300 points of steering give 30 degrees of wheel angle, and 50 points of braking give 10000
    // newtons.
    vehicle.maxSteerAngle = model.steering() / SteeringPerDegree;
    vehicle.maxBrakeForce = model.braking() * BrakeForcePerBraking;
    for (const WheelVisual& wheel : car.visual.wheels)
        car.vehicleVisualStats.listWheel.push_back(&wheel.model->transform());
    // This stays after SetDrive, because EngineSoundBridge copies the top speed once, when it is
    // started, and does not look at it again.
    car.vehicleAudio.InitForEngine();
    return car;
}

// The player's car has to be there first, since the rival's driver is tied to the player's input
// when it is constructed.
VehiclePropManager& SpawnRivalCar(GameObject& parent, const RaceCarOrder& order, const VehiclePropManager& player,
                                  const CarModel& playerModel, float speedFactor) {
    GameObject& object = Templates::Instantiate(order.model.Name, parent, [&](GameObject& car) {
        CarAssembly assembly{car, order, CarForm::Rival};
        auto& driver =
            assembly.Assemble<AIVehicleInput, LayeredEngineSoundLite>(Tags::Rival, player.vehicleStandardInput);
        // Done inside the callback because the assembly, which holds the bounds, is gone once the
        // callback returns.
        assembly.AimSensors(driver.sensors);
    });
    VehiclePropManager& car = Ready(object, order);
    const float topSpeed = (speedFactor * playerModel.maxSpeed()).metresPerSecond();
    // The factor scales top speed and acceleration but not power, which SetDrive takes from the
    // player's model as it is. With a factor of 0.9, a player's 60 becomes 54.
    SetDrive(car.vehicleController, playerModel, topSpeed, speedFactor * playerModel.acceleration,
             order.dataManager.gameConfig);
    car.vehicleStandardInput.maxSpeedBase = topSpeed;
    // No camera ever sits in this car.
    car.vehicleVisualStats.onLightFake = true;
    car.vehicleAudio.InitForEngine(RivalEngineVolume);
    return car;
}

}  // namespace nm
