#pragma once

#include "engine/render/facing_renderer.h"

namespace nm {

// A burning lamp. Its object lies straight under it, in the plane of the road.
class Lamp : public Component {
public:
    struct Looks {
        float height;
        Color color;
        float halo;     // metres across
        bool overRoad;  // and so mirrored in it
    };

    explicit Lamp(const Looks& looks) : looks(looks) {}

    const Looks looks;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Draws the halos of all lamps in one call and, on a wet road, their long reflections and those of the cars' lamps.
class LampGlows : public FacingRenderer {
public:
    LampGlows(float strength, bool wet) : strength(strength), wet(wet) {}

private:
    void Build(const View& view, MeshData& quads) const override;

    float strength;
    bool wet;
};

}  // namespace nm
