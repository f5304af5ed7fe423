#pragma once

#include "engine/render/facing_renderer.h"

namespace nm {

// Streaks that rush out to the edges of the view. Add it to any object of the scene.
class SpeedLines : public FacingRenderer {
public:
    SpeedLines();

    // They fade in and out.
    bool shown = false;

private:
    void Update() override;
    void Build(const View& view, MeshData& quads) const override;

    float strength = 0;
};

}  // namespace nm
