#pragma once

#include "engine/scene/component.h"

namespace nm {

// Smooths an object that is moved in physics steps. Inside a step its transform holds the true pose; for the rest of
// the frame, a blend of the last two. Placing it outside a step is a jump, and is not smoothed.
class StepInterpolation : public Component {
public:
    // Nothing drives this far in one step.
    static constexpr double JumpDistance = 10;

    // Call after placing the object inside a step, so that it is not seen on its way there.
    void Snap();

    // For the engine: before each step, and after a frame's last.
    static void BeginStepForAll();
    static void BlendAll();

private:
    struct Pose {
        PreciseVec3 position{0};
        Quat rotation = NoRotation;
    };

    void OnEnable() override;
    void OnDisable() override;
    Pose Read() const;
    void Write(const Pose& pose) const;
    void RestoreTruePose();

    Pose previous;
    Pose current;
    Pose shown;
    bool blended = false;
};

}  // namespace nm
