/*
 * Turns cars passing through invisible boxes into race events: near misses, the request for more
 * road, the finish and the fireworks before it. Each component builds its own trigger collider in
 * its constructor, connects its handlers there, and sorts what comes in by the tag on the other
 * collider's object. Results go out to GameController, AISpawn or particle systems. The finish
 * builds the gantry and hands its fountains to a child trigger further up the road.
 */
#include "race/placement/road_triggers.h"

#include "art/props/race_markers.h"
#include "core/audio/sound_fx.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "race/game_controller.h"
#include "race/placement/ai_spawn.h"
#include "world/vehicles/traffic/ai_controller.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

// No car gets round, over or through one.
const Vec3 GateSize{60, 30, 1};  // metres

// The sensor is short, so that a near miss counts while the two cars are still side by side.
constexpr float SensorShare = 0.5f;  // of the car's length
constexpr int NearMissPoints = 1;

// At 35 m/s these 70 m give the fireworks 2 s before the player reaches the line.
constexpr float FireworksLead = 70;  // metres before the finish
constexpr float FireworksTime = 3;   // seconds

Collider& AddGate(GameObject& object) {
    object.SetLayer(Layer::Trigger);
    auto& gate = object.AddComponent<BoxCollider>(GateSize);
    gate.SetTrigger(true);
    return gate;
}

}  // namespace

Collider& AddTriggerBox(GameObject& object, const Vec3& size) {
    object.SetLayer(Layer::Trigger);
    // The centre goes up by half the height, so a box 1.5 m tall spans 0 to 1.5 m above the
    // origin.
    auto& box = object.AddComponent<BoxCollider>(size, Axis::Up * (size.y / 2));
    box.SetTrigger(true);
    return box;
}

bool HasTag(const Collider& collider, std::string_view tag) {
    return collider.gameObject().tag() == tag;
}

HitCheckForBot::HitCheckForBot(const AIController& controller, float gap) : controller(controller) {
    const Vec3 body = controller.boxCollider.size();
    const float length = body.z * SensorShare;
    // Lines the sensor's rear end up with the body's. A 4 m body centred on 0 gives a length of 2
    // and an offset of -1, so the sensor covers -2 to 0, the rear half.
    transform().SetLocalPosition(Axis::Forward * (controller.boxCollider.center().z - (body.z - length) / 2));
    Collider& sensor = AddTriggerBox(gameObject(), {body.x + 2 * gap, body.y, length});
    sensor.onTriggerEnter.Connect(*this, &HitCheckForBot::OnTriggerEnter);
    sensor.onTriggerExit.Connect(*this, &HitCheckForBot::OnTriggerExit);
}

// Both handlers ask this, so once a pass has counted, neither the sound nor the point comes again
// until OnEnable() clears isTrigger.
bool HitCheckForBot::Notices(const Collider& other) const {
    return !isTrigger && !controller.aiTrigger() && HasTag(other, Tags::Player);
}

void HitCheckForBot::OnTriggerEnter(Collider& other) {
    if (!Notices(other)) return;
    // A negative product puts this car on the player's left. With the player 2 m to the right it
    // is -2. For a car that faces the other way, right is the player's left, hence the flip below.
    isLeft = glm::dot(transform().position() - other.transform().position(), controller.transform().right()) < 0;
    if (controller.isReverse) isLeft = !isLeft;
    (controller.isReverse ? SoundFX::carPassLowSnd : SoundFX::carPassHighSnd)();
}

void HitCheckForBot::OnTriggerExit(Collider& other) {
    GameController& game = *GameController::Instance();
    // Speed and race state are judged at the exit, not on entry. A player who has slowed down by
    // then scores nothing, and the sensor stays armed.
    if (!Notices(other) || !game.isRace() || !game.isHighSpeed()) return;
    isTrigger = true;
    game.GainPoint(NearMissPoints, isLeft);
}

EndPathTrigger::EndPathTrigger(AISpawn& spawner) {
    // The spawner is held by reference and must outlive this trigger. Nothing latches here: each
    // entry by the player asks for another part.
    AddGate(gameObject()).onTriggerEnter.Connect(*this, [&spawner](Collider& other) {
        if (HasTag(other, Tags::Player)) spawner.SpawnNextPathEndLess();
    });
}

void EndPathTrigger::MoveTo(const Vec3& position) {
    // Off while it moves, or it would be swept all the way there.
    SetActive(false);
    transform().SetPosition(position);
    SetActive(true);
}

FinishTrigger::FinishTrigger() {
    const FinishGantry gantry = BuildFinishGantry(gameObject());
    finishVFX = gantry.confetti;
    GameObject& fireworks = gameObject().CreateChild("Fireworks");
    // As a child it keeps its lead wherever the finish is placed.
    fireworks.transform().SetLocalPosition(Axis::Forward * -FireworksLead);
    fireworks.AddComponent<FinishFXTrigger>(gantry.fountains);
    AddGate(gameObject()).onTriggerEnter.Connect(*this, &FinishTrigger::OnTriggerEnter);
}

void FinishTrigger::OnTriggerEnter(Collider& other) {
    GameController& game = *GameController::Instance();
    if (HasTag(other, Tags::Player) && game.isRace()) {
        game.OnCompleteTrigger();
        finishVFX->SetActive(true);
    } else if (HasTag(other, Tags::Rival)) {
        // The tagged collider may sit below the car's root, so the search goes upwards. It must
        // find a VehiclePropManager, since the result is dereferenced.
        VehiclePropManager& rival = *other.gameObject().GetComponentInParent<VehiclePropManager>();
        rival.vehicleStandardInput.GameComplete();
        rival.vehicleController.isImmortal = true;
        game.SetAIResult();
    }
}

FinishFXTrigger::FinishFXTrigger(std::vector<ParticleSystem*> particleSystem)
    : particleSystem(std::move(particleSystem)) {
    AddGate(gameObject()).onTriggerEnter.Connect(*this, &FinishFXTrigger::OnTriggerEnter);
}

void FinishFXTrigger::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so that other cars do not use up the latch. isActive is not cleared
    // again, which makes this one show per object.
    if (!HasTag(other, Tags::Player) || std::exchange(isActive, true)) return;
    for (ParticleSystem* system : particleSystem) system->Play();
    After(FireworksTime, [this] { SetActive(false); });
}

}  // namespace nm
