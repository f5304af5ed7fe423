#pragma once

#include "engine/engine_system.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_rehearsal.h"

namespace nm {

// Routes input to the canvases, and draws them over the finished 3D picture.
class UiSystem final : public EngineSystem {
public:
    ~UiSystem() override;

    void HandleInput() override { router.HandleInput(); }
    // Rehearses, drawn or not: the atlas is painted in main memory, and reaches the card when drawn.
    void LateUpdate() override;
    // Lays out the canvases, and tells the renderer whether they hide its picture.
    void BeforeDraw() override;
    void Draw() override;

private:
    struct Layout {
        const Canvas* canvas;
        std::vector<ShownElement> shown;
    };

    bool CanDraw() const;
    bool CoversScreen() const;
    void ReadyObjects();
    void CreateObjects();
    void FitAtlasToScreen();
    void FitTextureToAtlas();
    void Paint();
    void UploadAtlas();
    void Upload();
    void Submit() const;

    PointerRouter router;
    Atlas atlas{0};
    UiRehearsal rehearsal;
    std::vector<Layout> layouts;  // of the frame being drawn, bottom first
    UiDrawList list;
    unsigned vertexArray = 0;
    unsigned buffers[2] = {};  // vertices, indices
    unsigned atlasTexture = 0;
    int textureSide = 0;
    bool hasWaited = false;  // for the programs compiled ahead
};

}  // namespace nm
