#pragma once

#include "engine/scene/component.h"

namespace nm {

// Keeps its object turning, swaying and bobbing about the place where it was built.
class Spinner : public Component {
public:
    struct Motion {
        Vec3 axis = Axis::Up;
        float speed = 0;  // degrees per second
        float sway = 0;   // degrees to either side
        float bob = 0;    // metres up and down
    };

    explicit Spinner(const Motion& motion) : motion(motion), home(transform().localPosition()) {}

private:
    void Update() override;

    Motion motion;
    Vec3 home;
};

}  // namespace nm
