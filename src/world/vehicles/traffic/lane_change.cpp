#include "world/vehicles/traffic/lane_change.h"

#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace nm {
namespace {

// The times hold up to this speed of the player's, and shrink in step with a higher one.
constexpr float UnhurriedSpeed = 20;  // m/s
constexpr float Delay = 1;            // seconds
constexpr float Duration = 5;         // seconds
constexpr float QuickDuration = 2;    // seconds

}  // namespace

LaneChange::LaneChange(float fromX, float toX, float playerSpeed, bool quick) : fromX(fromX), toX(toX) {
    const float share = UnhurriedSpeed / std::max(playerSpeed, UnhurriedSpeed);
    delay = quick ? Delay : share * Delay;
    duration = share * (quick ? QuickDuration : Duration);
}

float LaneChange::progress() const {
    return Clamp01((elapsed - delay) / duration);
}

float LaneChange::xPos() const {
    return Lerp(fromX, toX, Eased(Ease::InOutSine, progress()));
}

}  // namespace nm
