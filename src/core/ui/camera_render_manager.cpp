/*
 * Copies the culling distances to the camera at the start, and switches a lens flare by its
 * distance along z from that camera's object. The flare finds the manager when enabled and works
 * out its reach just once.
 */
#include "core/ui/camera_render_manager.h"

#include "engine/render/camera.h"
#include "engine/render/facing_renderer.h"
#include "engine/scene/scenes.h"

namespace nm {
namespace {

// A flare reaches this far past the middle distance, within these limits.
constexpr float FlareLead = 30;
constexpr float ShortestFlareReach = 70;
constexpr float LongestFlareReach = 120;

}  // namespace

void CameraRenderManager::Start() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    // Negative lengths become 0, the value for the far plane.
    std::ranges::transform(camLength, camera->layerCullDistances.begin(),
                           [](float length) { return std::max(length, 0.f); });
}

void LenFlareController::Start() {
    lensFlare = GetComponent<LensFlare>();
    if (lensFlare) brightness = lensFlare->brightness;
}

void LenFlareController::OnEnable() {
    if (cameraMain) return;
    cameraMain = Scenes::FindComponent<CameraRenderManager>();
    // A middle distance of 60 gives 90; 20 is raised to 70, and 100 is cut to 120.
    if (cameraMain)
        maxDistance = std::clamp(cameraMain->GetMiddleDistance() + FlareLead, ShortestFlareReach, LongestFlareReach);
}

void LenFlareController::Update() {
    if (!cameraMain || !lensFlare) return;
    const float distance = transform().position().z - cameraMain->transform().position().z;
    lensFlare->brightness = !cameraMain->useCurved() || distance < maxDistance ? brightness : 0;
}

}  // namespace nm
