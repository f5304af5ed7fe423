/*
 * Road items wait at a route distance, stand on the surface when shown and react to cars through a
 * trigger box. A pickup is stepped by its manager until it is near enough to appear, and then
 * until it is touched or left behind. The letter appears at once and is reused for each new place.
 */
#include "race/placement/item_trigger.h"

#include "art/props/pickups.h"
#include "core/audio/sound_fx.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/step_interpolation.h"
#include "race/game_race_controller.h"
#include "race/placement/item_manager.h"
#include "race/placement/road_triggers.h"
#include "world/race_link.h"
#include "world/road/road_spawn.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

const Vec3 Reach{2, 2.4f, 1.2f};  // metres

constexpr float SaveDistance = 800;   // metres ahead of the race's distance
constexpr float ExpiryDistance = 30;  // metres behind the player

constexpr int GoldPerCoin = 5;

}  // namespace

RoadItem::RoadItem(GameRaceController& race) : race(race) {
    // The handler is virtual, so connecting it here still reaches the derived class's version when
    // a car enters.
    AddTriggerBox(gameObject(), Reach).onTriggerEnter.Connect(*this, &RoadItem::OnTriggerEnter);
}

void RoadItem::Appear() {
    const RoutePoint point = race.roadSpawn.GetRoutePoint(curvedPos_);
    // Off while it moves, or it would be swept all the way there.
    SetActive(false);
    transform().SetPrecisePosition(RoadSpawn::GetPhysicPointOnRoad(point.Position + Axis::Right * xPos_, point.UpDir));
    transform().SetRotation(point.rotation());
    SetActive(true);
}

ItemTrigger::ItemTrigger(ItemManager& manager, GameRaceController& race, ItemType type)
    : RoadItem(race),
      type(type),
      value(type == ItemType::GOLD ? GoldPerCoin : 1),
      manager(manager),
      smoothing(gameObject().AddComponent<StepInterpolation>()) {
    // The cast needs PickupKind to number its kinds as ItemType does.
    BuildPickup(gameObject(), static_cast<PickupKind>(type));
}

void ItemTrigger::SetStart(float x, float routeDistance) {
    xPos_ = x;
    curvedPos_ = routeDistance;
    correctPosition = false;
    // A pooled pickup may still have smoothing on from an earlier pull by the magnet.
    smoothing.SetEnabled(false);
    SnapWhenNear();
}

void ItemTrigger::SnapWhenNear() {
    // At a race distance of 100, a pickup at 850 appears and one at 900 waits for a later step.
    if (correctPosition || curvedPos_ >= race.distance() + SaveDistance) return;
    correctPosition = true;
    Appear();
}

void ItemTrigger::Step() {
    SnapWhenNear();
    if (!correctPosition) return;
    if (curvedPos_ < race.player->vehicleStandardInput.realDistanceTravel() - ExpiryDistance) {
        // This takes the pickup off the list being stepped, so nothing may follow it here.
        manager.OnTriggerItem(*this, false);
    } else if (race.useMagnet()) {
        FollowMagnet();
    }
}

void ItemTrigger::FollowMagnet() {
    const Vec3 toCar = race.player->transform().precisePosition() - transform().precisePosition();
    if (glm::length(toCar) >= race.tuning.magnetDistance) return;
    smoothing.SetEnabled(true);
    // MoveTowards limits the step without overshooting the car: a speed of 20 and a step of 0.02 s
    // give at most 0.4.
    transform().Translate(MoveTowards(Vec3{0}, toCar, race.tuning.magnetMoveSpeed * Time::fixedDelta()));
}

void ItemTrigger::OnTriggerEnter(Collider& other) {
    const bool isPlayer = HasTag(other, Tags::Player);
    // A rival also removes the pickup, but with isUse false the player gains nothing.
    if (isPlayer || HasTag(other, Tags::Rival)) manager.OnTriggerItem(*this, isPlayer);
}

LetterItemTrigger::LetterItemTrigger(GameRaceController& race)
    : RoadItem(race), letterMesh(*BuildLetter(gameObject()).mesh) {}

void LetterItemTrigger::Show(float x, float routeDistance, char letter) {
    xPos_ = x;
    curvedPos_ = routeDistance;
    letterMesh.material.texture = LetterTexture(letter);
    Appear();
}

void LetterItemTrigger::OnTriggerEnter(Collider& other) {
    if (!HasTag(other, Tags::Player)) return;
    SoundFX::collectCharSnd();
    // Hidden before NextLetter, since the same object may be shown again for the next letter.
    SetActive(false);
    race.player->vehicleCustomEffect.OnTriggerLetter(transform().position());
    race.NextLetter();
}

}  // namespace nm
