#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace nm {

class Collider;

// Knows which bodies' colliders are inside which triggers, and announces the changes of a step.
class TriggerTracker {
public:
    // The shapes have their poses and their travel for the step.
    void Examine(const std::vector<Collider*>& triggers, const std::vector<Collider*>& visitors);
    void Announce();

private:
    struct Visit {
        Ref<Collider> trigger;
        Ref<Collider> visitor;
        bool seen = true;
    };
    struct Change {
        Visit visit;
        float time;  // within the step, 0..1
        bool entered;
    };

    void Examine(Collider& trigger, Collider& visitor);

    std::vector<Visit> visits;
    std::vector<Change> changes;
};

}  // namespace nm
