#pragma once

#include <array>

#include "engine/scene/component.h"

namespace nm {

class LensFlare;

// Gives the camera of its object a culling distance for each layer.
class CameraRenderManager : public Component {
public:
    // Metres, by layer; 0 stands for the far plane. Read when it starts.
    std::array<float, LayerCount> camLength{};

    bool useCurved() const { return useCurved_; }
    void SetUseCurved(bool isUse) { useCurved_ = isUse; }
    float GetMiddleDistance() const { return camLength[static_cast<size_t>(Layer::Middle)]; }
    float GetFarDistance() const { return camLength[static_cast<size_t>(Layer::Far)]; }

private:
    void Start() override;

    bool useCurved_ = false;
};

// Puts out the flare of its object while that is so far ahead that the curved world has bent its lamp away.
class LenFlareController : public Component {
private:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    Ref<CameraRenderManager> cameraMain;
    Ref<LensFlare> lensFlare;
    float brightness = 0;
    float maxDistance = 0;
};

}  // namespace nm
