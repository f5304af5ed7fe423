#pragma once

#include "engine/base/curve.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace nm {

struct View;

// The base of what is built anew for each view, from quads that face it: particles, lines, flares.
class FacingRenderer : public Component {
public:
    // Starts as an additive soft dot.
    Material material;

    // For the engine. Null if there is nothing to draw.
    const Mesh* MeshFor(const View& view);

protected:
    FacingRenderer();

    // Adds the quads, relative to the view's origin.
    virtual void Build(const View& view, MeshData& quads) const = 0;
    // The quad reaches `right` and `up` from its centre.
    static void AddQuad(MeshData& quads, const Vec3& center, const Vec3& right, const Vec3& up, Color color);

    void OnEnable() override;
    void OnDisable() override;

private:
    Mesh mesh;
};

// Pictures that always face the camera, at local places: the glow of lamps.
class Billboards : public FacingRenderer {
public:
    struct Sprite {
        Vec3 position{0};
        Vec2 size{1};
        Color color = Colors::White;
    };

    std::vector<Sprite> sprites;
    // Metres by which each is drawn nearer than it is, so that what it sits on does not cut it.
    float pull = 0;

private:
    void Build(const View& view, MeshData& quads) const override;
};

// A ribbon through points in the world. Width and colour run over 0..1 along it.
class LineRenderer : public FacingRenderer {
public:
    std::vector<PreciseVec3> points;
    Curve width{{0, 0.1f}};
    Gradient color;

private:
    void Build(const View& view, MeshData& quads) const override;
};

// The spots that a bright light at this object makes in the lens.
class LensFlare : public FacingRenderer {
public:
    struct Spot {
        float offset = 0;   // 0 at the light, 1 at the middle of the screen
        float size = 0.1f;  // a share of the screen's height
        Color color = Colors::White;
    };

    LensFlare();

    std::vector<Spot> spots;
    float brightness = 1;
    // Infinitely far, like the sun, along the object's +Z.
    bool directional = false;

private:
    void Build(const View& view, MeshData& quads) const override;
};

}  // namespace nm
