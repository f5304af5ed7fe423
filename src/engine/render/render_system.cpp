/*
 * Draws each frame in two stages: the scene goes into an offscreen picture at the quality's scale,
 * then that picture is presented to the window's frame. Work prepared ahead runs between the two,
 * under the budget that BeginFrame opens. The destructor stops the background work.
 */
#include "engine/render/render_system.h"

#include "engine/base/threads.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/gpu.h"
#include "engine/render/mipmap_thread.h"
#include "engine/render/preparation.h"
#include "engine/render/scene_painter.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace nm {
namespace {

constexpr int NormalQuality = 1;

}  // namespace

RenderSystem::RenderSystem() {
    Renderer::SetQualityLevel(NormalQuality);
    Renderer::SetPreparesAhead(!Application::headless());
}

RenderSystem::~RenderSystem() {
    // One deadline is fixed for all three, so time spent on the first leaves less for the others.
    const Deadline deadline = std::chrono::steady_clock::now() + QuitPatience;
    ScenePainter::StopPreparing(deadline);
    MipmapThread::Stop(deadline);
    Helpers::Stop(deadline);
}

void RenderSystem::Draw() {
    Renderer::statistics() = {};
    Preparation::BeginFrame(Renderer::preparesAhead());
    const RenderQuality& quality = Renderer::quality();
    // A scale of 0.75 makes 960x540 of 1280x720; a screen of no size still gives one pixel, so the
    // target has valid storage.
    const Size size = glm::max(Size{Vec2{Screen::size()} * quality.renderScale}, Size{1});
    const Camera* camera = Camera::main();
    const View view = camera ? View::Through(*camera, size) : View{.size = size, .showsSky = false, .quality = quality};

    picture.Configure({.size = size});
    ScenePainter& painter = ScenePainter::shared();
    if (Renderer::isViewCovered()) {
        // Nothing of the picture would be seen, but what is painted ahead goes on.
        Texture::PreparePreloaded();
    } else {
        painter.Paint(view, [&] { picture.Bind(); });
        Renderer::statistics().drewView = true;
    }
    if (Renderer::preparesAhead()) painter.WarmUpNext([&] { picture.Bind(); });
    // Painting and warming up can leave the picture bound, so the frame is bound again before
    // presenting.
    Gpu::BindFrame();
    if (!Renderer::isViewCovered()) painter.Present(picture, quality.smoothsEdges);
}

}  // namespace nm
