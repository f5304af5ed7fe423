/*
 * Stacks the shots being blended as layers, oldest first, and writes the result to the camera
 * after each LateUpdate. Play pushes a layer; BlendedPose advances the shots, mixes them from
 * bottom to top and drops the layers that a finished blend has covered. The shake is added last,
 * to the finished pose, so it never feeds back into the shots. All of it runs on game time and
 * stands still when that does.
 */
#include "engine/camera/camera_rig.h"

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace nm {
namespace {

CameraPose Mix(const CameraPose& from, const CameraPose& to, float t) {
    // The lens is taken whole from the incoming shot; only the field of view and shift are
    // blended, and its other settings switch at once.
    CameraPose pose{glm::mix(from.position, to.position, double{t}), Slerp(from.rotation, to.rotation, t), to.lens};
    pose.lens.fieldOfView = Lerp(from.lens.fieldOfView, to.lens.fieldOfView, t);
    pose.lens.shift = Lerp(from.lens.shift, to.lens.shift, t);
    return pose;
}

}  // namespace

void CameraRig::AddState(std::string name, VirtualCamera& shot, float blendIn) {
    states[std::move(name)] = {shot, blendIn};
}

void CameraRig::Play(const std::string& name) {
    Play(name, states.contains(name) ? states.at(name).blendIn : 0);
}

void CameraRig::Play(const std::string& name, float blendIn) {
    if (!states.contains(name)) return Log::Error("The camera rig has no state {}", name);
    // Playing the current state again changes nothing, so a blend under way is not restarted.
    if (std::exchange(current, name) == name) return;
    const Ref<VirtualCamera> shot = states.at(name).shot;
    if (blendIn <= 0) layers.clear();
    // Checked after a cut has emptied the layers, so a cut always resets its shot. A shot still
    // blending out keeps its motion instead.
    if (std::ranges::find(layers, shot, &Blending::shot) == layers.end()) shot->Cut();
    layers.push_back({shot, blendIn});
}

void CameraRig::Shake(Vec3 amount, Vec3 angles, float duration, int swings) {
    shake = {amount, angles, duration, swings};
}

void CameraRig::LateUpdate() {
    std::erase_if(layers, [](const Blending& layer) { return !layer.shot; });
    if (layers.empty()) return;
    CameraPose pose = BlendedPose(Time::delta());
    ApplyShake(pose, Time::delta());
    camera.transform().SetPrecisePosition(pose.position);
    camera.transform().SetRotation(pose.rotation);
    camera.lens = pose.lens;
}

CameraPose CameraRig::BlendedPose(float delta) {
    CameraPose pose;
    size_t lastOpaque = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        Blending& layer = layers[i];
        layer.elapsed += delta;
        // One shot can be in two layers, after going from A to B and back. It advances by the full
        // delta once and by 0 after that, or it would move at double speed.
        const bool movedAlready = std::ranges::find(layers, layer.shot, &Blending::shot) != layers.begin() + i;
        const CameraPose shot = layer.shot->Advance(movedAlready ? 0 : delta);
        if (layer.elapsed >= layer.duration) lastOpaque = i;
        // The bottom layer has nothing beneath it to mix with, so it counts as opaque even before
        // its own blend time is up.
        pose = i == lastOpaque ? shot : Mix(pose, shot, SmoothStep(0, layer.duration, layer.elapsed));
    }
    layers.erase(layers.begin(), layers.begin() + lastOpaque);
    return pose;
}

void CameraRig::ApplyShake(CameraPose& pose, float delta) {
    if (!isShaking()) return;
    shake.elapsed += delta;
    const float t = Clamp01(shake.elapsed / shake.duration);
    // Fades with the square of the time left: one swing at t = 0.25 gives sin(90°) * 0.75 * 0.75,
    // about 0.56 of the full amount.
    const float swing = std::sin(t * shake.swings * 2 * Pi) * (1 - t) * (1 - t);
    pose.position += shake.amount * swing;
    pose.rotation *= Euler(shake.angles * swing);
}

}  // namespace nm
