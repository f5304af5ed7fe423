#pragma once

#include "engine/engine_system.h"
#include "engine/render/render_target.h"

namespace nm {

// Draws what the main camera sees into the frame, at the chosen quality.
class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    void Draw() override;

private:
    RenderTarget picture;
};

}  // namespace nm
