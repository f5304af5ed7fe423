#pragma once

#include "engine/base/color.h"
#include "engine/render/texture.h"

namespace nm {

// In rising order of cost.
enum class Shading {
    Unlit,
    Lit,     // sun, sky light and shadows
    Glossy,  // also reflections, by each vertex's Finish
};

enum class Blend {
    Opaque,
    Transparent,
    Additive,
    // Centred on the camera, behind everything but the sky. Of its triangles the first drawn wins, and a vertex's
    // alpha is how much of it shows through the fog.
    Backdrop,
};

// How a mesh is drawn. Its colour at a point is the vertex colour times the texture, tinted by `color`.
struct Material {
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Color color = Colors::White;  // its alpha fades a blended mesh
    TexturePtr texture = nullptr;
    Vec2 uvOffset{0};
    float glow = 1;                  // scales the vertices' glow: 0 is a lamp switched off, above 1 it burns out
    Color emission = Colors::Black;  // added to every point
    float edgeFade = 0;              // above 0, faces turned to the camera fade: bubbles. Below 0, rims do: beams
    bool doubleSided = false;
    bool decal = false;  // lies on another surface without flickering
    bool fog = true;
    int order = 0;    // lower is drawn first; blended meshes of one order go from far to near
    float metal = 0;  // added to the metal of painted vertices
};

}  // namespace nm
