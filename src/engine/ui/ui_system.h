#pragma once

#include "engine/engine_system.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer_router.h"

namespace nm {

// Routes input to the canvases, and draws them over the finished 3D picture.
class UiSystem final : public EngineSystem {
public:
    ~UiSystem() override;

    void HandleInput() override { router.HandleInput(); }
    void Draw() override;

private:
    void CreateObjects();
    void FitAtlasToScreen();
    void Paint();
    void Upload();
    void Submit() const;

    PointerRouter router;
    Atlas atlas{0};
    UiDrawList list;
    unsigned vertexArray = 0;
    unsigned buffers[2] = {};  // vertices, indices
    unsigned atlasTexture = 0;
};

}  // namespace nm
