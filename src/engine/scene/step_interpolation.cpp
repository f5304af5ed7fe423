/*
 * Shows objects between their last two physics poses and puts the true pose back before the next
 * step. Enabled components are in a roster; both passes over it first undo the last blend, then
 * read the transform as the truth.
 */
#include "engine/scene/step_interpolation.h"

#include "engine/base/time.h"
#include "engine/scene/roster.h"

namespace nm {

void StepInterpolation::OnEnable() {
    Roster<StepInterpolation>::Add(*this);
    Snap();
}

void StepInterpolation::OnDisable() {
    Roster<StepInterpolation>::Remove(*this);
}

void StepInterpolation::Snap() {
    previous = current = Read();
    blended = false;
}

StepInterpolation::Pose StepInterpolation::Read() const {
    return {transform().precisePosition(), transform().rotation()};
}

void StepInterpolation::Write(const Pose& pose) const {
    transform().SetPrecisePosition(pose.position);
    transform().SetRotation(pose.rotation);
}

void StepInterpolation::RestoreTruePose() {
    if (!std::exchange(blended, false)) return;
    const Pose found = Read();
    // Anything other than what was last shown was placed from outside: with 4.5 shown between 4
    // and 5, a found 20 makes both ends 20, so nothing is left to blend.
    if (found.position != shown.position) previous.position = current.position = found.position;
    if (found.rotation != shown.rotation) previous.rotation = current.rotation = found.rotation;
    Write(current);
}

void StepInterpolation::BeginStepForAll() {
    for (StepInterpolation* each : Roster<StepInterpolation>::all()) {
        each->RestoreTruePose();
        each->previous = each->Read();
    }
}

void StepInterpolation::BlendAll() {
    const float fraction = Time::stepFraction();
    for (StepInterpolation* each : Roster<StepInterpolation>::all()) {
        each->RestoreTruePose();
        each->current = each->Read();
        if (glm::distance(each->previous.position, each->current.position) > JumpDistance) each->Snap();
        each->Write({glm::mix(each->previous.position, each->current.position, double{fraction}),
                     Slerp(each->previous.rotation, each->current.rotation, fraction)});
        // Read back, so that rounding in the transform is not taken for a move.
        each->shown = each->Read();
        each->blended = true;
    }
}

}  // namespace nm
