/*
 * Eases a camera's field of view a little each frame, and passes drags on an interface area to a
 * CameraOrbit when one is set.
 */
#include "garage/showroom/camera_orbit.h"

#include "engine/base/time.h"
#include "engine/ui/pointer_target.h"

namespace nm {

void CameraOrbit::Update() {
    // Each frame closes a share of the gap that is left: at speed 2 and 0.02 s, 4%, so 50 goes to
    // 49.6 on the way to 40.
    if (camera) camera->lens.fieldOfView = Lerp(camera->lens.fieldOfView, orbitFOV, FOVspeed * Time::delta());
}

void UIDrag::Awake() {
    gameObject().GetOrAddComponent<PointerArea>().onDrag.Connect(*this, [this](const PointerEvent& event) {
        if (mainCam) mainCam->OnDrag(event);
    });
}

}  // namespace nm
