/*
 * Sets the pose afresh from the clock each frame, so no error builds up.
 */
#include "art/effects/spinner.h"

#include "engine/base/time.h"

namespace nm {

void Spinner::Update() {
    constexpr double SwingRate = 4;  // radians per second
    const auto swing = static_cast<float>(std::sin(Time::now() * SwingRate));
    // Wrapped while still a double, as a float would turn in visible steps once the angle is
    // large.
    const auto turned = static_cast<float>(std::fmod(Time::now() * motion.speed, 360));
    transform().SetLocalRotation(AngleAxis(turned + swing * motion.sway, motion.axis));
    transform().SetLocalPosition(home + Axis::Up * swing * motion.bob);
}

}  // namespace nm
