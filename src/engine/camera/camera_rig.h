#pragma once

#include <map>
#include <string>

#include "engine/camera/virtual_camera.h"

namespace nm {

// Drives a camera from one of several named shots, and blends from each to the next. While it has played none, or is
// disabled, the camera is left alone.
class CameraRig : public Component {
public:
    explicit CameraRig(Camera& camera) : camera(camera) {}

    // `blendIn` is seconds of game time; 0 is a cut.
    void AddState(std::string name, VirtualCamera& shot, float blendIn = 0);
    void Play(const std::string& name);
    void Play(const std::string& name, float blendIn);

    const std::string& state() const { return current; }
    VirtualCamera* liveCamera() const { return layers.empty() ? nullptr : layers.back().shot.get(); }

    // Swings the camera by up to `amount` metres and `angles` degrees, ever less, over that much game time.
    void Shake(Vec3 amount, Vec3 angles, float duration, int swings);
    bool isShaking() const { return shake.elapsed < shake.duration; }

private:
    struct State {
        Ref<VirtualCamera> shot;
        float blendIn;
    };
    // A shot on its way in over those before it, which go on moving until it has covered them.
    struct Blending {
        Ref<VirtualCamera> shot;
        float duration;
        float elapsed = 0;
    };
    struct Shaking {
        Vec3 amount{0};
        Vec3 angles{0};
        float duration = 0;
        int swings = 0;
        float elapsed = 0;
    };

    void LateUpdate() override;
    CameraPose BlendedPose(float delta);
    void ApplyShake(CameraPose& pose, float delta);

    Camera& camera;
    std::map<std::string, State> states;
    std::string current;
    std::vector<Blending> layers;
    Shaking shake;
};

}  // namespace nm
