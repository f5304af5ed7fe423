/*
 * Turns the contact points the solver leaves behind into enter and stay signals. Examine ages and
 * empties the remembered touches, then has Record look at each pressing point from both sides.
 * Announce emits from that same list, so it belongs after Examine in a step. A touch outlives the
 * step that made it, which is how a first contact is told from a later one.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/solver_body.h"

namespace nm {
namespace {

// A scrape chatters. It stays one contact across gaps of this many steps.
constexpr int GraceSteps = 10;

}  // namespace

void ContactTracker::Examine(btCollisionDispatcher& dispatcher) {
    // Record zeroes stepsApart and each Examine raises it by one. A contact after 10 empty steps
    // meets a count of 10 here and continues the touch; after 11 the touch is erased and a new one
    // starts.
    std::erase_if(touches, [](const Touch& touch) { return !touch.body || touch.stepsApart > GraceSteps; });
    for (Touch& touch : touches) {
        ++touch.stepsApart;
        touch.impulse = Vec3{0};
        touch.contacts.clear();
    }
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A point at a positive distance counts only if the solver pushed on it; one at zero
            // or below counts even without an impulse.
            if (point.getAppliedImpulse() <= 0 && point.getDistance() > 0) continue;
            Record(*manifold.getBody0(), *manifold.getBody1(), point, 1);
            // The normal points from the second body to the first, so -1 turns it towards the
            // second.
            Record(*manifold.getBody1(), *manifold.getBody0(), point, -1);
        }
    }
}

void ContactTracker::Record(const btCollisionObject& own, const btCollisionObject& other, const btManifoldPoint& point,
                            float side) {
    const SolverBody* body = SolverBody::Of(own);
    if (!body) return;
    const SolverBody* otherBody = SolverBody::Of(other);
    auto& otherObject = *static_cast<GameObject*>(other.getUserPointer());

    Touch& touch = FindOrAdd(body->owner(), otherBody ? &otherBody->owner() : nullptr, otherObject.layer());
    const Vec3 normal = Vec3{FromBullet(point.m_normalWorldOnB)} * side;
    touch.stepsApart = 0;
    touch.other = otherObject;
    // The owner's velocity already holds the outcome of the collision, hence the incoming ones: a
    // body that hit scenery at (10, 0, 0) gets (-10, 0, 0).
    touch.relativeVelocity = (otherBody ? otherBody->incomingVelocity() : Vec3{0}) - body->incomingVelocity();
    touch.impulse += normal * static_cast<float>(point.getAppliedImpulse());
    // The point on the body's own skin, carried along to where the step has left it.
    const btVector3 place = own.getWorldTransform() * (side > 0 ? point.m_localPointA : point.m_localPointB);
    touch.contacts.push_back({FromBullet(place), normal});
}

ContactTracker::Touch& ContactTracker::FindOrAdd(Rigidbody& body, Rigidbody* otherBody, Layer otherLayer) {
    const RefId otherBodyId = otherBody ? otherBody->refId() : RefId{};
    for (Touch& touch : touches) {
        if (touch.body.get() == &body && touch.otherBodyId == otherBodyId && touch.otherLayer == otherLayer)
            return touch;
    }
    return touches.emplace_back(
        Touch{.body = body, .otherBodyId = otherBodyId, .otherLayer = otherLayer, .otherBody = otherBody});
}

void ContactTracker::Announce() {
    for (Touch& touch : touches) {
        if (touch.contacts.empty() || !touch.body || !touch.other || !touch.body->isActiveAndEnabled()) continue;
        // Set even when nobody listens, so a listener added during a contact hears stay, not
        // enter.
        const bool first = !std::exchange(touch.announced, true);
        const auto& signal = first ? touch.body->onCollisionEnter : touch.body->onCollisionStay;
        if (!signal.hasListeners()) continue;
        signal.Emit({*touch.other, touch.otherBody.get(), touch.relativeVelocity, touch.impulse, touch.contacts});
    }
}

}  // namespace nm
