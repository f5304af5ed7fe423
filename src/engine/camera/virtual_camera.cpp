/*
 * Works out a camera's pose for each frame, in an order that matters. A dolly sets the position,
 * or else Track updates the heading and trail that place the camera by its target; AimFrom then
 * turns it from that final position, and Tremor shakes the result. Heading, trail and noise time
 * carry over between frames.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/platform/screen.h"

namespace nm {
namespace {

// A target that moves farther in one frame was put there.
constexpr float JumpDistance = 15;
constexpr float LongestTrail = 2.5f;
constexpr float TremorsPerSecond = 14;

}  // namespace

CameraPose VirtualCamera::Advance(float delta) {
    CameraPose pose{transform().precisePosition(), transform().rotation(), lens};
    if (dolly) {
        pose.position = dolly->PointAt(pathPosition);
    } else if (follow) {
        Track(*follow, delta);
        pose.position = follow->precisePosition() + PreciseVec3{heading * (followOffset + trail)};
        pose.rotation = heading * transform().localRotation();
    }
    if (lookAt) pose.rotation = AimFrom(pose.position);
    pose.rotation *= Tremor(delta);
    return pose;
}

void VirtualCamera::Track(const Transform& target, float delta) {
    const Vec3 moved = target.precisePosition() - std::exchange(lastTargetPosition, target.precisePosition());
    const Quat targetHeading = LookRotation(target.forward());
    // The first frame after a Cut has no useful earlier position to measure from, so it snaps into
    // place as a jump does.
    if (!std::exchange(settled, true) || glm::length(moved) > JumpDistance) {
        heading = targetHeading;
        trail = Vec3{0};
        return;
    }
    heading = Slerp(heading, targetHeading, Damping(headingLag, delta));
    // The zero drops whatever lies along the heading. If Damping gives 0.25 for the side, a 1 m
    // move along the heading's +X takes trail.x from 0 to -0.75.
    const Vec3 kept{1 - Damping(sideLag, delta), 1 - Damping(heightLag, delta), 0};
    trail = glm::clamp((trail - glm::conjugate(heading) * moved) * kept, -LongestTrail, LongestTrail);
}

Quat VirtualCamera::AimFrom(const PreciseVec3& position) const {
    const Vec3 toTarget = lookAt->precisePosition() - position;
    if (dolly || !follow) return LookRotation(toTarget + lookAt->TransformDirection(lookOffset));

    // Half the view's width at the target's distance: 10 m, 90 degrees and an aspect of 1.5 give
    // 15 m, so a deadZoneWidth of 0.2 lets the aim rest up to 3 m beside the target.
    const float halfScreen = glm::length(toTarget) * std::tan(lens.fieldOfView * DegToRad / 2) * Screen::aspect();
    const float slack = std::clamp(trail.x, -halfScreen * deadZoneWidth, halfScreen * deadZoneWidth);
    return LookRotation(toTarget + heading * (lookOffset + Axis::Right * slack));
}

Quat VirtualCamera::Tremor(float delta) {
    // Summed frame by frame, so that a new frequencyGain changes the pace without a leap in the
    // noise.
    noiseTime += delta * noise.frequencyGain * TremorsPerSecond;
    const Vec3 swing{nm::Noise(noiseTime, 0), nm::Noise(noiseTime, 10), nm::Noise(noiseTime, 20)};
    return Euler(swing * noise.amplitudeGain * 0.5f);
}

}  // namespace nm
