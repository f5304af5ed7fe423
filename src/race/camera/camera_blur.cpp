#include "race/camera/camera_blur.h"

#include "engine/base/time.h"
#include "engine/camera/camera_rig.h"
#include "engine/engine.h"

namespace nm {
namespace {

constexpr VirtualCamera::Noise NitroNoise{.amplitudeGain = 0.5f, .frequencyGain = 0.8f};
// The field of view widens by these many degrees, the second from one speed to the other, in m/s.
constexpr float NitroWidening = 10;
constexpr float SpeedWidening = 7;
constexpr float WideningFromSpeed = 20, WideningToSpeed = 70;
constexpr float FovRate = 4.5f;  // per second

constexpr float ZDecrease = 1.6f;     // metres
constexpr float DecreaseTime = 1;     // seconds
constexpr float ZLerpSpeed = 6;       // per second
constexpr float KnockLerpSpeed = 24;  // per second

// A knock of strength 1 shakes the camera by this many metres and degrees.
constexpr float ShakeDistance = 0.22f;
const Vec3 ShakeRotation{1.2f, 0.8f, 1.8f};

}  // namespace

CameraBlur::CameraBlur(VirtualCamera& defaultCamera)
    : defaultCamera(defaultCamera),
      originalNoise(defaultCamera.noise),
      originTransposer(defaultCamera.followOffset),
      originFOV(defaultCamera.lens.fieldOfView) {}

void CameraBlur::StartNitroEffect() {
    isUse = true;
    defaultCamera.noise = NitroNoise;
}

void CameraBlur::StopNitroEffect() {
    isUse = false;
    defaultCamera.noise = originalNoise;
}

void CameraBlur::OnCollisionEvent() {
    timeDelayCollision = DecreaseTime;
}

void CameraBlur::Update() {
    const float delta = Time::delta();
    const float targetFOV =
        originFOV + SpeedWidening * SmoothStep(WideningFromSpeed, WideningToSpeed, speed) + (isUse ? NitroWidening : 0);
    float& fieldOfView = defaultCamera.lens.fieldOfView;
    fieldOfView = Lerp(fieldOfView, targetFOV, delta * FovRate);

    timeDelayCollision = std::max(timeDelayCollision - delta, 0.f);
    const bool knocked = timeDelayCollision > 0;
    const Vec3 offset = originTransposer - Axis::Forward * (knocked ? ZDecrease : 0);
    defaultCamera.followOffset =
        Lerp(defaultCamera.followOffset, offset, delta * (knocked ? KnockLerpSpeed : ZLerpSpeed));
}

void CameraShakeControl::ShakeCamera(const Vec3& amount, float duration, int count) {
    if (rig.isShaking()) return;
    rig.Shake(amount * ShakeDistance, ShakeRotation, duration * count * Engine::FrameLength, count);
}

}  // namespace nm
