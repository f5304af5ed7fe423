/*
 * Finds which colliders came into or left which triggers during a physics step, and tells the
 * triggers' listeners. Examining tests each pair along its way through the step, keeps the visits
 * that last in one list and queues every change in another. Announcing sorts that queue by time
 * and empties it. The visits carry over from step to step, so an entry is queued once and not on
 * every step spent inside.
 */
#include "engine/physics/trigger_tracker.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/rigidbody.h"

namespace nm {
namespace {

// The way of a step is looked at this often, in metres.
constexpr double SampleSpacing = 0.4;

// The shapes stand where the step ends, so stretching the visitor's box back by the travel covers
// its whole way.
bool PassedNear(const ColliderShape& trigger, const ColliderShape& visitor, const btVector3& travel) {
    btVector3 min = visitor.min(), max = visitor.max();
    min.setMin(visitor.min() - travel);
    max.setMax(visitor.max() - travel);
    return trigger.BoundsMeet(min, max);
}

}  // namespace

void TriggerTracker::Examine(const std::vector<Collider*>& triggers, const std::vector<Collider*>& visitors) {
    for (Visit& visit : visits) visit.seen = false;
    for (Collider* visitor : visitors) {
        for (Collider* trigger : triggers) Examine(*trigger, *visitor);
    }
    // A visit still unseen has ended, either now apart or too far off for the close test. One that
    // began and ended within this step is here too, so a fast visitor gets both its entry and its
    // exit.
    for (const Visit& visit : visits) {
        if (!visit.seen) changes.push_back({visit, 1, false});
    }
    std::erase_if(visits, [](const Visit& visit) { return !visit.seen; });
}

void TriggerTracker::Examine(Collider& trigger, Collider& visitor) {
    // Relative travel lets the trigger count as standing still, even if both move.
    const btVector3 travel = visitor.shape().travel() - trigger.shape().travel();
    if (!PassedNear(trigger.shape(), visitor.shape(), travel)) return;
    // A body does not set off triggers that are part of itself.
    if (trigger.gameObject().IsWithin(visitor.attachedBody()->gameObject())) return;

    const auto known = std::ranges::find_if(
        visits, [&](const Visit& visit) { return visit.trigger.get() == &trigger && visit.visitor.get() == &visitor; });
    if (known != visits.end()) {
        known->seen = trigger.shape().Overlaps(visitor.shape(), {0, 0, 0});
        return;
    }

    // A travel of 1 m gives ceil(1 / 0.4) = 3 samples, at times 1/3, 2/3 and 1. The offset, travel
    // * (time - 1), is two thirds of the way back at the first and zero at the last.
    const int samples = std::max(1, CeilToInt(travel.length() / SampleSpacing));
    for (int sample = 1; sample <= samples; ++sample) {
        const float time = static_cast<float>(sample) / samples;
        if (!trigger.shape().Overlaps(visitor.shape(), travel * (time - 1))) continue;
        visits.push_back({trigger, visitor, sample == samples || trigger.shape().Overlaps(visitor.shape(), {0, 0, 0})});
        changes.push_back({visits.back(), time, true});
        return;
    }
}

void TriggerTracker::Announce() {
    // Equal times keep the order in which they were queued, so an entry at time 1 stays ahead of
    // its own exit.
    std::ranges::stable_sort(changes, {}, &Change::time);
    for (const Change& change : std::exchange(changes, {})) {
        Collider* trigger = change.visit.trigger.get();
        Collider* visitor = change.visit.visitor.get();
        // An earlier listener may have taken either out of play.
        if (!trigger || !visitor || !trigger->isActiveAndEnabled() || !visitor->isActiveAndEnabled()) continue;
        if (trigger->isTrigger()) (change.entered ? trigger->onTriggerEnter : trigger->onTriggerExit).Emit(*visitor);
    }
}

}  // namespace nm
