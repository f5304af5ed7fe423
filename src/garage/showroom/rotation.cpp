/*
 * Turns touches, the mouse wheel and idleness into movement of two transforms: the pivot's
 * rotation is the orbit, the camera's local position the zoom. Input changes a target rotation or
 * a target distance, and the transforms ease toward these over the following frames. LateUpdate
 * reads the input first, then counts either drag time, which hides the interface, or idle time,
 * which starts the fly-through. Code that sets the pose directly has to adopt it as the target
 * too, or the easing pulls it back.
 */
#include "garage/showroom/rotation.h"

#include "core/ui/helpers.h"
#include "core/ui/input_receive_manager.h"
#include "engine/base/time.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/hit_test.h"
#include "flow/route_controller.h"
#include "flow/steps/start_up.h"
#include "flow/ui_manager.h"
#include "garage/showroom/garage_controler.h"

namespace nm {
namespace {

constexpr float IdleTimeToFlyThrough = 8;  // seconds
constexpr float DragTimeToHideUI = 1;      // seconds
constexpr float UiFadeTime = 1;            // seconds
constexpr float MetresPerWheelNotch = 0.5f;

bool IsAnyKeyPressed() {
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
        if (Input::Pressed(static_cast<Key>(key))) return true;
    }
    return false;
}

}  // namespace

void Rotation::Start() {
    // Only the direction is kept, and Zoom scales it by targetDistance, so zooming moves the
    // camera along the line it started on.
    originFocus = Normalized(cameraObject.localPosition());
    AdoptPose();
}

void Rotation::AdoptPose() {
    targetRot = rotateObject.localRotation();
    targetDistance = glm::length(cameraObject.localPosition());
    orbit = rotateObject.localEulerAngles();
    // Brings the pitch into the range around zero before Orbit clamps it. A pitch of -10 may be
    // read back as 350, which would clamp to maxOrbitX (80) instead of minOrbitX (0).
    orbit.x = DeltaAngle(0, orbit.x);
}

void Rotation::ResetCamState(const Transform& target) {
    const Vec3 inwards = rotateObject.position() - target.position();
    // The camera sits on the pivot's -Z axis, so a pivot that looks from the target towards itself
    // has the camera at the target. For a target 10 metres away the local position becomes 10
    // metres backwards.
    rotateObject.SetRotation(LookRotation(inwards));
    cameraObject.SetLocalPosition(-Axis::Forward * glm::length(inwards));
    AdoptPose();
    isAutoRotation = false;
    timeNotTouch = 0;
}

void Rotation::LateUpdate() {
    const RouteController* route = RouteController::Instance();
    if (!canDrag || (route && !route->startUp().InitDone())) return;
    const InputReceiveManager* input = InputReceiveManager::Instance();
    const bool isOverUI = input && input->isOverUI();
    ReadTouches(isOverUI);
    if (IsAnyKeyPressed()) OnLift();
    if (!canDrag) return;  // lifting the finger has ended the fly-through, and the camera is on its way home
    FollowWheel();
    // Over the interface the turn towards targetRot pauses and neither timer advances, but a wheel
    // glide has already had its step above.
    if (isOverUI) return RestoreUI();

    rotateObject.SetLocalRotation(Slerp(rotateObject.localRotation(), targetRot, Time::delta() * orbitSmooth));
    if (isOnDrag) {
        TrackDrag();
    } else {
        TrackIdle();
    }
}

void Rotation::ReadTouches(bool isOverUI) {
    const std::vector<Touch>& touches = Input::touches();
    // Set ahead of the returns below, so that an empty touch list ends the drag as well.
    isOnDrag = !touches.empty() && !touches[0].lifted();
    if (touches.empty()) return;
    if (touches[0].lifted()) return OnLift();
    if (isAutoRotation) return;
    if (touches.size() == 1 && touches[0].phase == Touch::Phase::Moved && !isOverUI) Orbit(touches[0].delta);
    if (touches.size() == 2) Pinch(touches[0], touches[1]);
}

void Rotation::OnLift() {
    timeNotTouch = 0;
    // The flag is cleared as it is tested, so repeated calls, such as those for a key held down,
    // switch the camera back once per fly-through.
    if (std::exchange(isAutoRotation, false)) GarageControler::ChangeCamCutScene(false);
}

void Rotation::Orbit(const Vec2& drag) {
    const Vec2 turn = drag * rotationSensitivity * Time::delta();
    // Pitch stops at its limits while yaw runs round freely: 350 plus 20 becomes 10.
    orbit.x = std::clamp(orbit.x + turn.y * rotateSpeedX, minOrbitX, maxOrbitX);
    orbit.y = std::fmod(orbit.y + turn.x * rotateSpeedY, 360.f);
    targetRot = Euler(orbit);
}

void Rotation::Pinch(const Touch& first, const Touch& second) {
    // Subtracting the deltas gives last frame's finger positions. Fingers that spread from 180 to
    // 200 apart yield -20, a negative change, which brings the camera closer.
    const float before = glm::distance(first.position - first.delta, second.position - second.delta);
    Zoom((before - glm::distance(first.position, second.position)) * zoomSensitivity * Time::delta());
}

// A notch lasts one frame, not as long as a pinch, so the camera glides on until it has arrived.
void Rotation::FollowWheel() {
    const float notches = isAutoRotation || Input::wheel() == 0 || Helpers::isOverUI() ? 0 : Input::wheel();
    if (notches == 0 && !isWheelZooming) return;
    // Two notches forward take one metre off the target distance. On later frames of the glide the
    // change is zero, and the call only carries the camera further towards the target.
    Zoom(-notches * MetresPerWheelNotch);
    isWheelZooming = std::abs(glm::length(cameraObject.localPosition()) - targetDistance) > 0.005f;
    timeNotTouch = 0;
}

void Rotation::Zoom(float change) {
    targetDistance = std::clamp(targetDistance + change, minDistance, maxDistance);
    cameraObject.SetLocalPosition(
        Lerp(cameraObject.localPosition(), originFocus * targetDistance, Time::delta() * zoomSpeed));
}

void Rotation::TrackDrag() {
    timeNotTouch = 0;
    timeDrag += Time::delta();
    // The time is tested first, so isFade is not set before the fade really starts. Once set, it
    // keeps a long drag from starting the fade again each frame.
    if (timeDrag > DragTimeToHideUI && !std::exchange(isFade, true)) UIManager::FadeOut(false, UiFadeTime);
}

void Rotation::TrackIdle() {
    RestoreUI();
    timeDrag = 0;
    timeNotTouch += Time::delta();
    const GarageControler* garage = GarageControler::Instance();
    if (timeNotTouch <= IdleTimeToFlyThrough || isAutoRotation || !garage) return;
    if (garage->currentCam != CustomizeType::Home) return;
    // The fly-through hides the interface, and must not take a popup or a tutorial away from under the player's eyes.
    if (HitTestUi(Vec2{Screen::size()} * 0.5f)) {
        // The wait starts over, so the fly-through doesn't begin the moment the popup closes.
        timeNotTouch = 0;
        return;
    }
    GarageControler::ChangeCamCutScene(true);
    isAutoRotation = true;
}

void Rotation::RestoreUI() {
    if (std::exchange(isFade, false)) UIManager::FadeIn(false, UiFadeTime);
}

}  // namespace nm
