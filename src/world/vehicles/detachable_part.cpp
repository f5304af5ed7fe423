/*
 * Wears a part down from held, to loose, to fallen off. Start saves the joint's motions, each
 * collision lowers the strength and compares it with the two thresholds, and Update swings the
 * part while it is loose. Once the joint is gone, the broken flag turns collisions and updates
 * away, and a timer removes the object.
 */
#include "world/vehicles/detachable_part.h"

#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/step_interpolation.h"

namespace nm {
namespace {

// A contact weakens the part by this much for each metre that it lies within the reach.
constexpr float Reach = 2;          // metres
constexpr float WearPerMetre = 10;  // of strength
constexpr float TimeOnRoad = 3;     // seconds

}  // namespace

void DetachablePart::Start() {
    rigid = GetComponent<Rigidbody>();
    joint = GetComponent<Joint>();
    if (!joint) {
        Log::Warning("Configurable Joint not found for {}!", name());
        return SetEnabled(false);
    }
    // These are the loose motions, so they are saved before the lock overwrites them.
    looseMotions = joint->motions();
    if (lockAtStart) joint->SetMotions({});
}

void DetachablePart::OnCollision(const Collision& collision) {
    if (broken_) return;
    const Vec3 normal = collision.contacts.front().normal;
    const Vec3 direction = Normalized(collision.relativeVelocity * (1 - std::abs(glm::dot(transform().up(), normal))));
    for (const ContactPoint& contact : collision.contacts) {
        // A square hit half a metre from the part's origin costs 1.5 * 10 = 15. From 100, the
        // fifth such hit leaves 25 and loosens the part, and the seventh breaks it off.
        const float nearness = std::max(Reach - glm::length(transform().InverseTransformPoint(contact.point)), 0.f);
        strength = std::max(strength - std::abs(glm::dot(normal, direction)) * nearness * WearPerMetre, 0.f);
    }
    if (!joint) return;
    if (strength <= detachPoint) {
        FallOff();
    } else if (strength <= loosePoint) {
        joint->SetMotions(looseMotions);
    }
}

void DetachablePart::FallOff() {
    broken_ = true;
    joint->Destroy();
    LetFly(gameObject());
    After(TimeOnRoad, [this] { gameObject().Destroy(); });
}

void DetachablePart::Update() {
    if (broken_ || strength > loosePoint) return;
    const float speed = glm::dot(rigid->velocity, transform().forward());
    rigid->AddTorque(transform().TransformDirection(addTorqueAfterLoose * speed));
}

void LetFly(GameObject& part) {
    part.SetParent(part.sceneRoot(), GameObject::Keep::WorldPose);
    part.AddComponent<StepInterpolation>();
}

}  // namespace nm
