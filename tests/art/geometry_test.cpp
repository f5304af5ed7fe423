/*
 * Checks solid meshes by measuring them: the volume inside, the way the faces point and the edges
 * left open. One test holds the shapes of MeshBuilder against volumes known from geometry, the
 * other cuts into a Shell, simplifies it and measures again after each change.
 */
#include <gmock/gmock.h>

#include <map>

#include "art/geometry/shell.h"

namespace nm {
namespace {

void ForEachFace(const MeshData& mesh, const std::function<void(const Vertex&, const Vertex&, const Vertex&)>& visit) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        visit(mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]], mesh.vertices[mesh.indices[i + 2]]);
    }
}

// Negative for a solid that is inside out.
float Volume(const MeshData& mesh) {
    float volume = 0;
    ForEachFace(mesh, [&](auto& a, auto& b, auto& c) {
        // This is the signed volume of the tetrahedron between the face and the origin. On a
        // closed mesh the parts outside the solid cancel out, wherever the origin lies.
        volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6;
    });
    return volume;
}

// The edges that only one face has: cracks and holes.
int OpenEdges(const MeshData& mesh) {
    using Point = std::tuple<float, float, float>;
    std::map<std::pair<Point, Point>, int> balance;
    const auto add = [&](const Vec3& from, const Vec3& to) {
        const Point a{from.x, from.y, from.z}, b{to.x, to.y, to.z};
        // Two neighbouring faces walk their shared edge in opposite directions, which adds up to
        // 0. Points are matched by exact position, so copies of a vertex with other normals still
        // count as one.
        balance[std::minmax(a, b)] += a < b ? 1 : -1;
    };
    ForEachFace(mesh, [&](auto& a, auto& b, auto& c) {
        add(a.position, b.position);
        add(b.position, c.position);
        add(c.position, a.position);
    });
    return static_cast<int>(std::ranges::count_if(balance, [](const auto& edge) { return edge.second != 0; }));
}

const Outline Hook{{-0.4f, -0.4f}, {0.4f, -0.4f}, {0.4f, 0}, {0, 0}, {0, 0.4f}, {-0.4f, 0.4f}};
// The square of side 0.8 less its missing quarter: 0.64 - 0.16.
constexpr float HookArea = 0.48f;

TEST(MeshBuilder, SolidsFaceOutwardsEvenWhenMirrored) {
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        float volume;
    };
    // The volumes are of one copy. The ellipsoid's sizes are half axes, 4/3 Pi * 1 * 2 * 1, and
    // the cone has Pi * 3 / 3.
    const Case cases[] = {
        {"box",
         [](auto& m) {
             m.Box({1, 2, 3}, {1, 2, 3});
         },
         6},
        {"bevelled box",
         [](auto& m) {
             m.BevelledBox({1, 0, 0}, {1, 2, 3}, 0.02f);
         },
         6},
        {"ellipsoid",
         [](auto& m) {
             m.Ellipsoid({0, 1, 0}, {1, 2, 1}, 64);
         },
         8 * Pi / 3},
        {"cone",
         [](auto& m) {
             m.Cylinder({0, 0, 0}, {0, 3, 0}, 1, 0, 64);
         },
         Pi},
        {"concave extrusion", [](auto& m) { m.Extrude(Hook, 2, 1); }, HookArea},
        {"backwards extrusion", [](auto& m) { m.Extrude(Outline(Hook.rbegin(), Hook.rend()), 1, 2); }, HookArea},
    };
    for (const Case& solid : cases) {
        MeshBuilder builder;
        builder.Mirrored([&] { solid.add(builder); });
        const MeshData mesh = builder.TakeData();
        // The solid and its mirror image both count. A copy left inside out would take its volume
        // away instead, and the sum would be near 0.
        EXPECT_NEAR(Volume(mesh), 2 * solid.volume, 0.02f * solid.volume) << solid.name;
        ForEachFace(mesh, [&](auto& a, auto& b, auto& c) {
            ASSERT_GT(glm::dot(a.normal, glm::cross(b.position - a.position, c.position - a.position)), 0)
                << solid.name;
        });
    }
}

TEST(Shell, ACutSinksExactlyItsOutlineOnTheNearSideAndLeavesNoCrack) {
    MeshBuilder builder;
    builder.Ellipsoid(Vec3{0}, Vec3{1}, 24);
    const MeshData ball = builder.TakeData();
    const auto everything = [](Shell::Coat) { return Brush{}; };
    Shell shell(ball, 0);

    shell.Cut({Axis::Right, Axis::Up, Axis::Forward}, Hook, {.coat = 1, .depth = 0.25f, .wallCoat = 2});
    const MeshData cut = shell.Extract(everything);
    // Sinking an area of 0.48 by 0.25 takes 0.12 away; a cut that reached the far side as well
    // would take 0.24.
    EXPECT_NEAR(Volume(ball) - Volume(cut), HookArea * 0.25f, 1e-3f);
    EXPECT_EQ(OpenEdges(cut), 0);

    shell.Simplify(0.002f, 1);
    const MeshData simplified = shell.Extract(everything);
    EXPECT_LT(simplified.triangleCount(), cut.triangleCount());
    EXPECT_NEAR(Volume(simplified), Volume(cut), 2e-3f);
    EXPECT_EQ(OpenEdges(simplified), 0);
}

}  // namespace
}  // namespace nm
