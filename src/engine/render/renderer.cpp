#include "engine/render/renderer.h"

#include "engine/base/heap.h"
#include "engine/render/facing_renderer.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/preparation.h"
#include "engine/render/scene_painter.h"
#include "engine/render/shader.h"
#include "engine/render/view.h"

namespace nm {
namespace {

int level = 0;
RenderQuality currentQuality;
Renderer::Statistics frameStatistics;
int photographs = 0;
bool photographedThisFrame = false;
bool ahead = false;
bool viewCovered = false;

// Where photographs are drawn while some are taken frame after frame.
RenderTarget& Studio() {
    static RenderTarget& studio = *new RenderTarget;  // lives as long as the context
    return studio;
}

// Photographs share the frame's shadow map where there is one, rather than swapping it for one of their own size.
RenderQuality PhotoQuality() {
    const int frameMapSize = currentQuality.shadowMapSize;
    return {.shadowMapSize = frameMapSize > 0 ? frameMapSize : 1024, .shadowDistance = 30, .farMeshScale = 2};
}

void Gather(const GameObject& object, View& view) {
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (auto* mesh = dynamic_cast<MeshRenderer*>(component.get())) view.meshes.push_back(mesh);
        if (auto* facing = dynamic_cast<FacingRenderer*>(component.get())) view.facing.push_back(facing);
    }
    for (const GameObject* child : object.children()) {
        if (child->activeSelf()) Gather(*child, view);
    }
}

Bitmap Develop(const View& view, RenderTarget& target, ScenePainter::Purpose purpose) {
    Gpu::Require();
    // Only once the textures are ready: painting one may take a photograph in the same target.
    const auto bind = [&target, &view] {
        target.Configure({view.size});
        target.Bind();
    };
    ScenePainter::shared().Paint(view, bind, purpose);
    Bitmap picture = Gpu::ReadPixels(view.size);
    for (Rgba8& pixel : picture.pixels) {
        if (pixel.a > 0 && pixel.a < 255) pixel = pixel.ToColor().Shaded(255.f / pixel.a);
    }
    return picture;
}

}  // namespace

RenderQuality RenderQuality::Preset(int level) {
    constexpr RenderQuality Presets[LevelCount] = {
        {.renderScale = 0.75f, .sceneryDensity = 0.4f, .farMeshScale = 0.7f},
        {.smoothsEdges = true, .shadowMapSize = 1024, .shadowDistance = 45, .sceneryDensity = 0.7f},
        {.renderScale = 1.5f,
         .shadowMapSize = 2048,
         .shadowDistance = 80,
         .sceneryDensity = 0.9f,
         .farMeshScale = 1.3f},
        // Drawn at twice the size and halved, which smooths textures and highlights as well as edges.
        {.renderScale = 2, .shadowMapSize = 3072, .shadowDistance = 100, .farMeshScale = 2},
    };
    return Presets[std::clamp(level, 0, LevelCount - 1)];
}

int Renderer::qualityLevel() {
    return level;
}

void Renderer::SetQualityLevel(int newLevel) {
    level = std::clamp(newLevel, 0, RenderQuality::LevelCount - 1);
    currentQuality = RenderQuality::Preset(level);
}

const RenderQuality& Renderer::quality() {
    return currentQuality;
}

bool Renderer::preparesAhead() {
    return ahead;
}

void Renderer::SetPreparesAhead(bool prepares) {
    ahead = prepares;
}

Renderer::Statistics& Renderer::statistics() {
    return frameStatistics;
}

bool Renderer::isViewCovered() {
    return viewCovered;
}

void Renderer::SetViewCovered(bool covered) {
    viewCovered = covered;
}

int Renderer::photographsTaken() {
    return photographs;
}

namespace {

// Drawn at twice the size, to be halved, which smooths textures and highlights as well as edges.
View PhotoView(const GameObject& subject, const Photo& photo) {
    View view{.origin = photo.position,
              .rotation = LookRotation(photo.lookAt - photo.position),
              .lens = photo.lens,
              .size = photo.size * 2,
              .atmosphere = photo.atmosphere,
              .showsSky = photo.showsSky,
              .quality = PhotoQuality()};
    if (photo.time) view.time = *photo.time;
    Gather(subject, view);
    photographedThisFrame = true;
    return view;
}

}  // namespace

Bitmap Renderer::Photograph(const GameObject& subject, const Photo& photo) {
    return PhotographAtTwiceTheSize(subject, photo).Halved();
}

Bitmap Renderer::PhotographAtTwiceTheSize(const GameObject& subject, const Photo& photo) {
    ++photographs;
    // Where a frame that need not keep to a budget takes several, the pages that the last one's scene and pictures left
    // free are given back first: the next one did not take them again, and each added a few MB. A frame that keeps to
    // its budget is not made to wait for that.
    if (photographedThisFrame && !Preparation::SpreadsOverFrames()) Heap::ReturnFreePages();
    return Develop(PhotoView(subject, photo), Studio(), ScenePainter::Purpose::Photograph);
}

bool Renderer::RehearsePhotograph(const GameObject& subject, const Photo& photo) {
    Gpu::Require();
    const View view = PhotoView(subject, photo);
    return ScenePainter::shared().RehearseNext(view, [&view] {
        Studio().Configure({view.size});
        Studio().Bind();
    });
}

bool Renderer::isStudioOpen() {
    return Studio().size() != Size{0};
}

void Renderer::FinishFrame() {
    if (frameStatistics.drewView) Mesh::ForgetUndrawn();
    // Frames that compile ahead, one program each, keep the compiler until the last.
    Shader::LetCompilerGo(Preparation::shadersPending());
    if (std::exchange(photographedThisFrame, false) || !isStudioOpen()) return;
    Studio().Release();
    ScenePainter::shared().ForgetPhotographsPrograms();
}

Bitmap Renderer::Capture(const Camera& camera, Size size) {
    RenderTarget target;
    return Develop(View::Through(camera, size), target, ScenePainter::Purpose::Frame);
}

}  // namespace nm
