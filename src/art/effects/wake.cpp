/*
 * Estimates a vehicle's smoothed speed from its positions, and lists it in a roster while it is
 * enabled.
 */
#include "art/effects/wake.h"

#include <utility>

#include "engine/scene/roster.h"

namespace nm {

void Wake::Track(float delta) {
    constexpr float Lag = 0.2f;  // seconds
    // Anything faster was put there, not driven.
    constexpr float Fastest = 200;  // m/s
    const PreciseVec3 position = transform().precisePosition();
    const auto measured = static_cast<float>(glm::distance(std::exchange(lastPosition, position), position) / delta);
    // A jump leaves the speed as it was, but lastPosition has moved on, so the next call measures
    // normally.
    if (measured < Fastest) speed_ = Lerp(speed_, measured, Damping(Lag, delta));
}

void Wake::OnEnable() {
    // Otherwise the way covered while disabled would count as speed.
    lastPosition = transform().precisePosition();
    Roster<Wake>::Add(*this);
}

void Wake::OnDisable() {
    Roster<Wake>::Remove(*this);
}

}  // namespace nm
