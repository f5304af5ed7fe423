#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu.h"
#include "engine/render/render_system.h"

namespace nm {
namespace {

constexpr int DefaultLevel = 1;

int level = DefaultLevel;
RenderQuality currentQuality;
Renderer::Statistics frameStatistics;

}  // namespace

RenderQuality RenderQuality::Preset(int level) {
    constexpr RenderQuality Presets[LevelCount] = {
        {.renderScale = 0.75f, .sceneryDensity = 0.4f, .farMeshScale = 0.7f},
        {.smoothsEdges = true, .shadowMapSize = 1024, .shadowDistance = 45, .sceneryDensity = 0.7f},
        {.samples = 4, .shadowMapSize = 2048, .shadowDistance = 80, .sceneryDensity = 0.9f, .farMeshScale = 1.3f},
        {.renderScale = 1.5f, .samples = 4, .shadowMapSize = 4096, .shadowDistance = 130, .farMeshScale = 2},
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

Renderer::Statistics& Renderer::statistics() {
    return frameStatistics;
}

RenderSystem::RenderSystem() {
    Renderer::SetQualityLevel(DefaultLevel);
}

void RenderSystem::Draw() {
    frameStatistics = {};
    Gpu::BindFrame();
    glClearColor(0.043f, 0.063f, 0.125f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace nm
