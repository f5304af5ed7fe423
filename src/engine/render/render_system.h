#pragma once

#include "engine/engine_system.h"

namespace nm {

// Draws what the main camera sees into the frame.
class RenderSystem : public EngineSystem {
public:
    RenderSystem();

    void Draw() override;
};

}  // namespace nm
