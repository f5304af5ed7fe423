/*
 * Watches a box around a traffic car for the player. On entry it measures how far apart the cars
 * are sideways and offers the step if speed and distance suit it; from then on FixedUpdate waits
 * for the player to get past, ends any step still up and switches itself off. SetTarget has to
 * come first, as entries without a target are ignored.
 */
#include "race/tutorials/tutorial_trigger.h"

#include "engine/physics/collider.h"
#include "race/game_controller.h"
#include "race/placement/road_triggers.h"
#include "world/vehicles/traffic/ai_controller.h"
#include "world/vehicles/vehicle_controller.h"

namespace nm {
namespace {

const Vec3 Volume{7, 3, 6};  // metres

constexpr float CollisionCourse = 3;  // metres across
constexpr float ClosestPass = 1.6f;   // metres across
constexpr float WidestPass = 2.8f;    // metres across

}  // namespace

TutorialTrigger::TutorialTrigger() {
    AddTriggerBox(gameObject(), Volume).onTriggerEnter.Connect(*this, &TutorialTrigger::OnTriggerEnter);
}

void TutorialTrigger::SetTarget(const AIController& car, TutorialID id) {
    targetBot = car;
    tutorialID = id;
}

bool TutorialTrigger::GetBotReverse() const {
    return targetBot && targetBot->isReverse;
}

bool TutorialTrigger::Suits(float lateral) const {
    const GameController& game = *GameController::Instance();
    switch (tutorialID) {
        case TutorialID::PlayerDead: return lateral < CollisionCourse && !game.isBoosting();
        // The bounds are exclusive: 2 metres across suits at high speed, while 1.6 or 2.8 doesn't.
        case TutorialID::DestroyBot: return lateral > ClosestPass && lateral < WidestPass && game.isHighSpeed();
        case TutorialID::UseNitro: return !game.isBoosting();
        default: return false;
    }
}

void TutorialTrigger::OnTriggerEnter(Collider& other) {
    GameController& game = *GameController::Instance();
    if (isTrigger || !targetBot || !HasTag(other, Tags::Player) || game.isUseTutorial()) return;
    // Set before the check, so an unsuitable approach uses up the only chance. Entries turned away
    // above don't.
    isTrigger = true;
    const Transform& target = targetBot->transform();
    const float lateral = std::abs(game.player().transform().InverseTransformPoint(target.position()).x);
    if (Suits(lateral)) game.CheckShowTutorial(target, tutorialID);
}

void TutorialTrigger::FixedUpdate() {
    if (!isTrigger || !targetBot) return;
    GameController& game = *GameController::Instance();
    // The car's far end along z: a middle at 100 and a length of 4 give 102.
    const float nose = targetBot->transform().position().z + targetBot->boxCollider.size().z / 2;
    if (game.player().transform().position().z <= nose) return;
    // The autopilot has missed.
    if (game.isUseTutorial()) game.OnFinishTutorial();
    SetEnabled(false);
}

}  // namespace nm
