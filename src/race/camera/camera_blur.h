#pragma once

#include "engine/camera/virtual_camera.h"

namespace nm {

class CameraRig;

// What makes the chase view feel the drive: it widens with speed, widens more and trembles on nitro, and falls back
// for a moment after a knock.
class CameraBlur : public Component {
public:
    explicit CameraBlur(VirtualCamera& defaultCamera);

    float speed = 0;  // the car's, in m/s

    void StartNitroEffect();
    void StopNitroEffect();
    void OnCollisionEvent();

private:
    void Update() override;

    VirtualCamera& defaultCamera;
    const VirtualCamera::Noise originalNoise;
    const Vec3 originTransposer;
    const float originFOV;
    bool isUse = false;
    float timeDelayCollision = 0;  // seconds
};

// Lets one shake run at a time.
class CameraShakeControl : public Component {
public:
    explicit CameraShakeControl(CameraRig& rig) : rig(rig) {}

    // `count` swings along `amount`, each of `duration` frames.
    void ShakeCamera(const Vec3& amount, float duration, int count);

private:
    CameraRig& rig;
};

}  // namespace nm
