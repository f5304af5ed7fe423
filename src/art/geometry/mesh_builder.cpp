/*
 * Turns solids into triangles. Most shapes make rings of points and pass them to Loft, which finds
 * the normals and sends every triangle through AddFace, where the current placement is applied.
 * Faces are stored with three vertices of their own, and TakeData merges the equal ones at the
 * end. Shapes are worked out in local space, so creases are judged before any scaling by At.
 */
#include "art/geometry/mesh_builder.h"

#include <bit>
#include <string_view>
#include <tuple>
#include <utility>

namespace nm {
namespace {

Vec3 Unit(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec3{0};
}

// The normals of a loft's quads, each as long as its quad is large.
class QuadNormals {
public:
    // The cross product of a quad's diagonals is twice its area long, and still works where one
    // side has shrunk to a point, as at the pole of a sphere. Needs at least one ring, and rings
    // of equal size.
    QuadNormals(const std::vector<MeshBuilder::Ring>& rings, bool closed)
        : rows(static_cast<int>(rings.size()) - 1),
          columns(static_cast<int>(rings[0].size()) - (closed ? 0 : 1)),
          closed(closed) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const size_t next = (column + 1) % rings[0].size();
                weighted.push_back(
                    glm::cross(rings[row + 1][next] - rings[row][column], rings[row + 1][column] - rings[row][next]));
                units.push_back(Unit(weighted.back()));
            }
        }
    }

    const Vec3& unit(int row, int column) const { return units[row * columns + column]; }

    // The mean of the quads around a grid point that lie within the crease angle of `own`.
    Vec3 Around(int pointRow, int pointColumn, const Vec3& own, float leastCosine) const {
        Vec3 sum{0};
        // A point touches up to two rows and two columns of quads; rows beyond the ends are left
        // out.
        for (int row = std::max(pointRow - 1, 0); row <= std::min(pointRow, rows - 1); ++row) {
            for (int step = pointColumn - 1; step <= pointColumn; ++step) {
                // Wrapping smooths the seam like any other edge: with 8 columns, point 0 looks at
                // quads 7 and 0, and so does point 8.
                const int column = closed ? (step + columns) % columns : step;
                if (column < 0 || column >= columns) continue;
                if (glm::dot(unit(row, column), own) >= leastCosine) sum += weighted[row * columns + column];
            }
        }
        // Quads without area have no direction, and opposite ones can cancel out; then the quad's
        // own normal stands.
        return sum == Vec3{0} ? own : Unit(sum);
    }

    const int rows;
    const int columns;

private:
    bool closed;
    std::vector<Vec3> weighted;
    std::vector<Vec3> units;
};

MeshBuilder::Ring RingAround(const Vec3& center, const Quat& facing, float radius, int sides) {
    MeshBuilder::Ring ring;
    // Starting half a step round puts flat sides on the axes: with 4 sides the first point is at
    // 45 degrees.
    for (const Vec2& point : Outlines::Ellipse(Vec2{0}, Vec2{radius}, sides, 180.f / sides)) {
        ring.push_back(center + facing * Vec3{point, 0});
    }
    return ring;
}

Quat Facing(const Vec3& direction) {
    // Within about 8 degrees of vertical, Up is too close to the direction to fix the roll, so
    // Forward takes its place.
    return LookRotation(direction, std::abs(Unit(direction).y) > 0.99f ? Axis::Forward : Axis::Up);
}

}  // namespace

MeshBuilder& MeshBuilder::With(const Brush& newBrush) {
    brush = newBrush;
    return *this;
}

void MeshBuilder::At(const Mat4& local, const std::function<void()>& build) {
    const auto outer = std::tuple{placement, normalPlacement, flipped};
    placement *= local;
    // The inverse transpose keeps normals square to the surface under uneven scaling. It needs a
    // placement that can be inverted, so no axis may be scaled to zero.
    normalPlacement = glm::transpose(glm::inverse(glm::mat3{placement}));
    // Taken from the whole placement, so a mirror inside a mirror counts as unflipped.
    flipped = glm::determinant(glm::mat3{placement}) < 0;
    build();
    // The brush is not restored: one that `build` sets stays in use afterwards.
    std::tie(placement, normalPlacement, flipped) = outer;
}

void MeshBuilder::Mirrored(const std::function<void()>& build) {
    const Brush first = brush;
    build();
    // `build` may change the brush, and the mirrored half has to start with the same one.
    brush = first;
    At(Compose(Vec3{0}, NoRotation, {-1, 1, 1}), build);
}

Vertex MeshBuilder::Corner(const Vec3& position, const Vec3& normal, const Vec2& uv) const {
    return {position, normal, uv, brush.color, Vertex::Pack(brush.finish)};
}

void MeshBuilder::AddFace(const Vertex& a, const Vertex& b, const Vertex& c) {
    // Drops the empty triangles that poles, cone tips and doubled rings produce. The test is
    // exact, so such points must be equal, not merely close.
    if (a.position == b.position || b.position == c.position || c.position == a.position) return;
    // A mirroring placement reverses the winding; swapping two corners turns the face back to the
    // front.
    for (Vertex vertex : {a, flipped ? c : b, flipped ? b : c}) {
        vertex.position = placement * Vec4{vertex.position, 1};
        vertex.normal = Unit(normalPlacement * vertex.normal);
        data_.indices.push_back(static_cast<uint32_t>(data_.vertices.size()));
        data_.vertices.push_back(vertex);
    }
}

void MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    AddFace(Corner(a, normal), Corner(b, normal), Corner(c, normal));
}

void MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    // Using both diagonals gives a fair normal even when the four corners are not in one plane.
    const Vec3 normal = glm::cross(c - a, d - b);
    AddFace(Corner(a, normal, {0, 0}), Corner(b, normal, {1, 0}), Corner(c, normal, {1, 1}));
    AddFace(Corner(a, normal, {0, 0}), Corner(c, normal, {1, 1}), Corner(d, normal, {0, 1}));
}

void MeshBuilder::Polygon(const Outline& outline, float z) {
    const auto corner = [&](int index) { return Corner({outline[index], z}, -Axis::Forward); };
    // Triangulate runs from +X towards +Y, which is anticlockwise as seen from -Z, so two corners
    // are swapped.
    for (const auto& [a, b, c] : Outlines::Triangulate(outline)) AddFace(corner(a), corner(c), corner(b));
}

void MeshBuilder::Box(const Vec3& center, const Vec3& size) {
    const Vec3 min = center - size / 2.f, max = center + size / 2.f;
    Extrude(Outlines::Rectangle(Vec2{min}, Vec2{max}), min.z, max.z, Flat);
}

void MeshBuilder::BevelledBox(const Vec3& center, const Vec3& size, float bevel, const Vec2& taper) {
    const Vec3 half = size / 2.f;
    const auto level = [&](float y, float inset) {
        // With half.x = 1, half.y = 0.5, a bevel of 0.1 and a taper of 0.5, the upper side ring
        // lies at y = 0.4, nine tenths of the way up, and reaches 0.55 in X.
        const Vec2 reach = Vec2{half.x, half.z} * Lerp(Vec2{1}, taper, InverseLerp(-half.y, half.y, y)) - inset;
        Ring ring;
        // The radius stays above zero for the inset rings too (0.4 of the bevel). At zero, Rounded
        // would return 4 points instead of 8, and Loft needs rings of equal size.
        for (const Vec2& p : Outlines::Rounded(Outlines::Rectangle(-reach, reach), bevel - inset * 0.6f, 1)) {
            // Negating p.y makes the rings wind so that Loft faces outwards while they advance
            // along +Y.
            ring.push_back(center + Vec3{p.x, y, -p.y});
        }
        return ring;
    };
    const std::vector<Ring> rings{level(-half.y, bevel), level(bevel - half.y, 0), level(half.y - bevel, 0),
                                  level(half.y, bevel)};
    // Above the 45 degree turn from a side to its bevel, so these blend, while the caps keep their
    // own flat normals.
    constexpr float RoundsBevels = 60;  // degrees
    Loft(rings, true, RoundsBevels);
    const Ring &bottom = rings.front(), &top = rings.back();
    // A fan from the first point is enough, as the rings are convex.
    for (size_t i = 1; i + 1 < top.size(); ++i) {
        AddFace(Corner(top[0], Axis::Up), Corner(top[i], Axis::Up), Corner(top[i + 1], Axis::Up));
        AddFace(Corner(bottom[0], -Axis::Up), Corner(bottom[i + 1], -Axis::Up), Corner(bottom[i], -Axis::Up));
    }
}

void MeshBuilder::Ellipsoid(const Vec3& center, const Vec3& radii, int sides, float crease) {
    const int levels = std::max(sides / 2, 2);
    // The poles are written out because a computed sine would come out slightly off zero, and
    // AddFace would keep the slivers there. With 8 sides there are 4 levels, at heights -1, -0.71,
    // 0, 0.71 and 1.
    std::vector<Vec2> profile{{0, -1}};
    for (int i = 1; i < levels; ++i) profile.emplace_back(std::sin(Pi * i / levels), -std::cos(Pi * i / levels));
    profile.emplace_back(0, 1);
    At(Compose(center, NoRotation, radii), [&] { Lathe(profile, sides, crease); });
}

void MeshBuilder::Cylinder(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides,
                           float crease) {
    const Quat facing = Facing(to - from);
    const Ring start = RingAround(from, facing, fromRadius, sides), end = RingAround(to, facing, toRadius, sides);
    Loft({start, end}, true, crease);
    // The start cap runs the other way round to face backwards. A radius of zero leaves its cap
    // without triangles, as all its points coincide.
    for (int i = 1; i + 1 < sides; ++i) {
        Triangle(start[0], start[i + 1], start[i]);
        Triangle(end[0], end[i], end[i + 1]);
    }
}

void MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides, float crease) {
    std::vector<Ring> rings;
    // Needs at least two points, and the first two must differ.
    Quat facing = Facing(path[1] - path[0]);
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = i > 0 ? Unit(path[i] - path[i - 1]) : Vec3{0};
        const Vec3 after = i + 1 < path.size() ? Unit(path[i + 1] - path[i]) : Vec3{0};
        // Each ring turns as little as it can from the last, so that the tube never twists.
        facing = Quat{facing * Axis::Forward, Unit(before + after)} * facing;
        rings.push_back(RingAround(path[i], facing, radius, sides));
    }
    Loft(rings, true, crease);
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, float crease) {
    const Outline circle = Outlines::Ellipse(Vec2{0}, Vec2{1}, sides);
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        Ring& ring = rings.emplace_back();
        // Points of radius zero all coincide, which closes the shape there.
        for (const Vec2& around : circle) ring.emplace_back(around.x * point.x, point.y, -around.y * point.x);
    }
    Loft(rings, true, crease);
}

void MeshBuilder::Extrude(const Outline& outline, float fromZ, float toZ, float crease) {
    const auto [back, front] = std::minmax(fromZ, toZ);
    std::vector<Ring> rings(2);
    for (const Vec2& point : outline) {
        rings[0].emplace_back(point, back);
        rings[1].emplace_back(point, front);
    }
    // An outline that runs the other way would turn the walls inwards; swapping the rings makes up
    // for it.
    if (Outlines::SignedArea(outline) < 0) std::swap(rings[0], rings[1]);
    Loft(rings, true, crease);
    Polygon(outline, back);
    // Polygon faces -Z, so the front cap is mirrored: for a front at 2 it is built at -2 and lands
    // at 2, facing +Z.
    At(Compose(Vec3{0}, NoRotation, {1, 1, -1}), [&] { Polygon(outline, -front); });
}

void MeshBuilder::Loft(const std::vector<Ring>& rings, bool closed, float crease) {
    const QuadNormals normals(rings, closed);
    // The small margin lets a quad pass its own test despite rounding. DefaultCrease gives about
    // 0.766, and Smooth gives just under -1, which admits every quad.
    const float leastCosine = std::cos(crease * DegToRad) - 1e-5f;
    for (int row = 0; row < normals.rows; ++row) {
        for (int column = 0; column < normals.columns; ++column) {
            const auto corner = [&](int pointRow, int pointColumn) {
                // The normal is found from this quad's point of view, so the two sides of a hard
                // edge get different normals at the same point.
                return Corner(rings[pointRow][pointColumn % rings[0].size()],
                              normals.Around(pointRow, pointColumn, normals.unit(row, column), leastCosine));
            };
            const Vertex first = corner(row, column), opposite = corner(row + 1, column + 1);
            AddFace(first, corner(row, column + 1), opposite);
            AddFace(first, opposite, corner(row + 1, column));
        }
    }
}

void MeshBuilder::Append(const MeshData& mesh) {
    data_.Append(mesh, placement);
}

MeshData MeshBuilder::TakeData() {
    return Welded(std::exchange(data_, {}));
}

MeshPtr MeshBuilder::TakeMesh() {
    return std::make_shared<Mesh>(TakeData());
}

MeshData Welded(const MeshData& mesh) {
    // Padding would hold arbitrary bytes and keep equal vertices apart. As normals and colours are
    // compared too, hard edges survive.
    static_assert(sizeof(Vertex) == 8 * sizeof(float) + 2 * sizeof(Rgba8), "vertices are compared as bytes");
    const auto bytes = [](const Vertex& v) { return std::string_view{reinterpret_cast<const char*>(&v), sizeof v}; };

    // An open hash table of indices into the welded vertices.
    constexpr uint32_t Free = ~0u;
    // At most half full, so the search below always meets a free slot, and a power of two, so the
    // mask can wrap it. Three vertices give 7, rounded up to 8.
    std::vector<uint32_t> table(std::bit_ceil(mesh.vertices.size() * 2 + 1), Free);
    const size_t mask = table.size() - 1;
    MeshData welded;
    welded.indices.reserve(mesh.indices.size());
    // Going by index drops vertices that no triangle uses.
    for (const uint32_t index : mesh.indices) {
        const std::string_view key = bytes(mesh.vertices[index]);
        size_t slot = std::hash<std::string_view>{}(key)&mask;
        while (table[slot] != Free && bytes(welded.vertices[table[slot]]) != key) slot = (slot + 1) & mask;
        if (table[slot] == Free) {
            table[slot] = static_cast<uint32_t>(welded.vertices.size());
            welded.vertices.push_back(mesh.vertices[index]);
        }
        welded.indices.push_back(table[slot]);
    }
    return welded;
}

MeshData InsideOut(MeshData mesh) {
    for (Vertex& vertex : mesh.vertices) vertex.normal = -vertex.normal;
    // Reversing the whole list keeps triangles together and turns each one round: 0 1 2 3 4 5
    // becomes 5 4 3 2 1 0.
    std::ranges::reverse(mesh.indices);
    return mesh;
}

}  // namespace nm
