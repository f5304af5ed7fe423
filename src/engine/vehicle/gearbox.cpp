#include "engine/vehicle/gearbox.h"

#include "engine/base/math.h"

namespace nm {
namespace {

// The share of the cap at which each gear reaches the revs for changing up. Reverse is geared like first.
constexpr float GearTops[Gearbox::TopGear] = {0.24f, 0.42f, 0.58f, 0.73f, 0.87f, 1.03f};
constexpr float StandingShare = 0.005f;
constexpr float RevLag = 0.07f;
// How far the throttle lifts the revs above idle while the clutch slips.
constexpr float LaunchRevs = 0.25f;

float RpmIn(int gear, const RevRange& engine, float speedShare) {
    return engine.gearUpRpm * std::abs(speedShare) / GearTops[std::max(gear, 1) - 1];
}

}  // namespace

void Gearbox::Advance(const RevRange& engine, float speedShare, float throttle, float delta) {
    if (std::abs(speedShare) < StandingShare) {
        gear_ = 0;
    } else if (speedShare < 0) {
        gear_ = Reverse;
    } else if (gear_ < 1) {
        gear_ = 1;
    } else if (gear_ < TopGear && RpmIn(gear_, engine, speedShare) > engine.gearUpRpm) {
        ++gear_;
    } else if (gear_ > 1 && RpmIn(gear_, engine, speedShare) < engine.gearDownRpm) {
        --gear_;
    }
    const float floor = Lerp(engine.idleRpm, engine.maxRpm, std::abs(throttle) * LaunchRevs);
    rpm_ = Lerp(rpm_, std::clamp(RpmIn(gear_, engine, speedShare), floor, engine.maxRpm), Damping(RevLag, delta));
}

}  // namespace nm
