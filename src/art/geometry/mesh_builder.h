#pragma once

#include <functional>
#include <vector>

#include "art/geometry/outline.h"
#include "engine/render/mesh.h"

namespace nm {

// The colour and finish that new faces get.
struct Brush {
    Color color = Colors::White;
    Finish finish = {};
};

// Builds a mesh out of solids. Each takes the brush and the placement that hold when it is added.
class MeshBuilder {
public:
    using Ring = std::vector<Vec3>;

    // Faces that meet at a sharper angle than `crease` keep a hard edge: Flat gives facets, Smooth none.
    static constexpr float Flat = 0;            // degrees
    static constexpr float DefaultCrease = 40;  // degrees
    static constexpr float Smooth = 180;        // degrees

    Brush brush;

    MeshBuilder& With(const Brush& newBrush);
    // Whatever `build` adds is moved by the placement, which may scale or mirror. Calls nest.
    void At(const Mat4& placement, const std::function<void()>& build);
    // Runs `build` twice: as it is, and mirrored in X.
    void Mirrored(const std::function<void()>& build);

    // Corners run clockwise as seen from the front. A quad's texture has its top left corner at `a`.
    void Triangle(const Vec3& a, const Vec3& b, const Vec3& c);
    void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
    // A flat shape in the XY plane, facing -Z.
    void Polygon(const Outline& outline, float z = 0);

    void Box(const Vec3& center, const Vec3& size);
    // `taper` scales the top face in X and Z.
    void BevelledBox(const Vec3& center, const Vec3& size, float bevel, const Vec2& taper = Vec2{1});
    void Ellipsoid(const Vec3& center, const Vec3& radii, int sides, float crease = Smooth);
    // Capped at both ends; a cone where the radii differ.
    void Cylinder(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides,
                  float crease = DefaultCrease);
    // An open-ended pipe along a path.
    void Tube(const std::vector<Vec3>& path, float radius, int sides, float crease = Smooth);
    // Turns a profile of (radius, height) points about Y. A profile that rises faces outwards.
    void Lathe(const std::vector<Vec2>& profile, int sides, float crease = DefaultCrease);
    // A shape in the XY plane, drawn out along Z and capped.
    void Extrude(const Outline& outline, float fromZ, float toZ, float crease = DefaultCrease);
    // A skin over rings of equal size. It faces outwards if each ring runs from +X towards +Y and the rings advance
    // along +Z. A point or a ring that is given twice makes a hard edge.
    void Loft(const std::vector<Ring>& rings, bool closed, float crease = DefaultCrease);
    // Keeps the mesh's own colours and finishes.
    void Append(const MeshData& mesh);

    int triangleCount() const { return data_.triangleCount(); }
    // What has been added so far, for edits such as baked shading.
    MeshData& data() { return data_; }
    // Both merge equal vertices and leave the builder empty.
    MeshData TakeData();
    MeshPtr TakeMesh();

private:
    Vertex Corner(const Vec3& position, const Vec3& normal, const Vec2& uv = Vec2{0}) const;
    void AddFace(const Vertex& a, const Vertex& b, const Vertex& c);

    MeshData data_;
    Mat4 placement{1};
    glm::mat3 normalPlacement{1};
    bool flipped = false;
};

// The same triangles, with every vertex stored once.
MeshData Welded(const MeshData& mesh);
// The same surface, seen from its other side.
MeshData InsideOut(MeshData mesh);

}  // namespace nm
