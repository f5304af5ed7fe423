#pragma once

#include <array>
#include <functional>
#include <optional>

#include "art/geometry/mesh_builder.h"

namespace nm {

// A way of looking at a surface with parallel rays, so that flat outlines can be laid on it.
struct Projection {
    Vec3 right;  // the outline's X
    Vec3 up;     // the outline's Y
    Vec3 out;    // towards the viewer
    // What lies further back along `out` than this is out of reach.
    float limit = -1e9f;

    Vec2 Flatten(const Vec3& point) const { return {glm::dot(point, right), glm::dot(point, up)}; }
};

// A surface into which outlines are cut exactly, whatever its grid. Cuts split the triangles on both sides of every
// edge they cross, so the surface never cracks, and nothing lies on top of anything else to flicker.
class Shell {
public:
    // What a face is made of; the numbers are the caller's own.
    using Coat = int;
    static constexpr Coat Hole = -1;
    // In an inlay, leaves each face the coat that it has.
    static constexpr Coat Unchanged = -2;

    struct Inlay {
        Coat coat;
        float depth = 0;  // sunk into the surface, or raised if negative
        Coat wallCoat = 0;
    };

    Shell(const MeshData& surface, Coat coat);

    void Cut(const Projection& view, const Outline& outline, const Inlay& inlay);
    // Drops the points that shape the surface by less than `distance` and turn its shading by less than `angle`.
    void Simplify(float distance, float angle);
    // The nearest point of the surface behind a point of the view.
    std::optional<Vec3> Hit(const Projection& view, const Vec2& at) const;
    // The faces of every coat that is given a brush.
    MeshData Extract(const std::function<std::optional<Brush>(Coat)>& brushOf) const;

private:
    struct Corner {
        int point;
        Vec3 normal;
    };
    struct Face {
        std::array<Corner, 3> corners;
        Coat coat;
    };
    class Knife;
    class Simplifier;

    int AddPoint(const Vec3& point);
    bool Sees(const Projection& view, const Face& face) const;
    // How much of each corner lies at that point of the view; negative for a point outside the face.
    Vec3 Weights(const Projection& view, const Face& face, const Vec2& at) const;
    void Displace(const std::vector<int>& inside, const std::vector<int>& outside, const Vec3& offset, Coat wallCoat);

    std::vector<Vec3> points;
    std::vector<Face> faces;
};

}  // namespace nm
