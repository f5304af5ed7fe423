#pragma once

#include "engine/scene/singleton.h"

namespace nm {

struct Touch;

// Lets the player turn the showroom camera about the car and zoom, and starts the fly-through when nobody does.
class Rotation : public Singleton<Rotation> {
public:
    // The camera's holder lies behind the pivot, on its -Z axis.
    Rotation(Transform& rotateObject, Transform& cameraObject)
        : rotateObject(rotateObject), cameraObject(cameraObject) {}

    // Swings the orbit so that the holder is at the target. The next drag goes on from there.
    void ResetCamState(const Transform& target);

    Transform& rotateObject;
    Transform& cameraObject;
    float minOrbitX = 0;  // degrees of pitch
    float maxOrbitX = 80;
    float orbitSmooth = 6;  // per second
    float rotationSensitivity = 1;
    float zoomSensitivity = 1;
    float minDistance = 5;  // metres
    float maxDistance = 30;
    float rotateSpeedX = 1;
    float rotateSpeedY = 1;
    float zoomSpeed = 6;  // per second
    bool canDrag = false;

private:
    void Start() override;
    void LateUpdate() override;

    void AdoptPose();
    void ReadTouches(bool isOverUI);
    void OnLift();
    void Orbit(const Vec2& drag);
    void Pinch(const Touch& first, const Touch& second);
    void FollowWheel();
    void Zoom(float change);
    void TrackDrag();
    void TrackIdle();
    void RestoreUI();

    float targetDistance = 10;
    Vec3 originFocus{0};
    Vec3 orbit{0};  // pitch, yaw and roll
    Quat targetRot = NoRotation;
    float timeDrag = 0;
    float timeNotTouch = 0;
    bool isAutoRotation = false;
    bool isOnDrag = false;
    bool isFade = false;
    bool isWheelZooming = false;
};

}  // namespace nm
