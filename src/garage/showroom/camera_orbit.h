#pragma once

#include "engine/render/camera.h"

namespace nm {

struct PointerEvent;

// Eases the field of view of the camera on its object.
class CameraOrbit : public Component {
public:
    // A drag is accepted, and turns nothing: the showroom's orbit is Rotation.
    void OnDrag(const PointerEvent&) {}

    float orbitFOV = 40;
    float FOVspeed = 2;

private:
    void Update() override;

    Ref<Camera> camera = GetComponent<Camera>();
};

// Hands the drags on an area of the interface to a CameraOrbit.
class UIDrag : public Component {
public:
    Ref<CameraOrbit> mainCam;

private:
    void Awake() override;
};

}  // namespace nm
