/*
 * Makes the geometry of a prop's parts from their recipes. PropShape picks the maker by the key
 * that the part has, then shakes, welds and colours the result, except for conifers, which come
 * out of their maker finished. Sizes and heights are in the part's own space, since the caller
 * places the shape afterwards. AddTower works on the whole prop instead: its walls go to the
 * facades, which have no levels of detail, and its trim goes to the mesh of each level alike.
 */
#include "art/roads/prop_shapes.h"

#include "art/geometry/mesh_builder.h"
#include "art/roads/road_textures.h"
#include "art/roads/surfaces.h"
#include "engine/base/random.h"

namespace nm {
namespace {

// A count, or one for each level of detail.
int CountAt(const Json& part, std::string_view key, int level, int fallback) {
    if (!part.Has(key)) return fallback;
    const std::vector<int> counts = part[key].isArray() ? part[key].AsList<int>() : std::vector{part[key].As<int>()};
    if (counts.empty() || std::ranges::min(counts) < 1) part[key].Fail("expected counts above zero");
    // [12, 8] gives 12 close by and 8 at both further levels. A single number serves all levels.
    return counts[std::min<size_t>(level, counts.size() - 1)];
}

template <class Point>
std::vector<Point> PointsOf(const Json& list) {
    const auto points = list.AsList<Point>();
    if (points.size() < 2) list.Fail("expected two points or more");
    return points;
}

// Colours by height: [[height, colour], ...].
Gradient BandsOf(const Json& part, const RoadStyle& style) {
    Gradient bands;
    for (const Json& band : part["bands"].Items()) {
        const std::vector<Json> pair = band.Items();
        if (pair.size() != 2) band.Fail("expected [height, colour]");
        bands.keys.push_back({pair[0].As<float>(), style.ColorOf(pair[1])});
    }
    return bands;
}

Vec3 Around(float share) {
    return {std::cos(share * 2 * Pi), 0, std::sin(share * 2 * Pi)};
}

// A turned profile whose outline swells and dents: rocks, mesas, hills, bushes and crowns.
MeshData Lump(const Json& part, int level, float seed) {
    const std::vector<Vec2> profile = PointsOf<Vec2>(part["lump"]);
    const int sides = CountAt(part, "sides", level, 8);
    const float lobes = part.Get("lobes", 0.25f);
    MeshData mesh;
    AddGrid(mesh, sides + 1, static_cast<int>(profile.size()), [&](int side, int ring) {
        // The last column repeats the first exactly, so that PropShape can weld the seam. The
        // noise depends on the direction alone, so a lobe runs up through every ring.
        const Vec3 out = Around(static_cast<float>(side % sides) / sides);
        const float swell = Noise(out.x * 1.1f + seed, out.z * 1.1f) + 0.7f * Noise(out.x * 3.5f, out.z * 3.5f + seed);
        return Vertex{.position = out * profile[ring].x * (1 + lobes * swell) + Axis::Up * profile[ring].y};
    });
    return mesh;
}

// Skirts of branches on top of each other, dark where they come out from under the one above.
MeshData Conifer(const Json& part, const RoadStyle& style, int level, float seed) {
    const Vec2 size = part["conifer"].As<Vec2>();
    const int tiers = CountAt(part, "tiers", level, 4), sides = CountAt(part, "sides", level, 6);
    const bool snowy = style.weather == Weather::Snow, ragged = level == 0;
    const Color needles = style.ColorOf(part["color"]), tips = style.ColorOf(part["tips"]);
    MeshData mesh;
    // From the top down, so that what a skirt hides is never shaded.
    for (int tier = tiers - 1; tier >= 0; --tier) {
        const float share = static_cast<float>(tier) / tiers;
        // With 4 tiers and a height of 10, the skirts start at 6.9, 4.6, 2.3 and 0 and reach up to
        // 10, 9.2, 6.9 and 4.6 without snow, so each one ends well inside the one above. The cap
        // stops the topmost from growing past the tree's height.
        const float bottom = size.y * share * 0.92f,
                    top = std::min(bottom + size.y * (snowy ? 1.45f : 1.85f) / tiers, size.y);
        const auto apex = static_cast<uint32_t>(mesh.vertices.size());
        const float shade = Lerp(0.72f, 1.12f, share);
        mesh.vertices.push_back({{0, top, 0}, {0, snowy ? 1 : 0.6f, 0}, {}, needles.Shaded(shade * 0.8f)});
        for (int side = 0; side < sides; ++side) {
            const bool notch = ragged && side % 2 == 1;
            // The turn of 0.37 per tier keeps the points of one skirt from lining up with those of
            // the next.
            const Vec3 out = Around(static_cast<float>(side) / sides + tier * 0.37f + seed);
            const float reach = size.x * (1 - share * 0.92f) * (1 + 0.16f * Noise(out.x * 3 + seed, out.z * 3 + tier));
            const Vec3 position = out * reach * (notch ? 0.72f : 1) + Axis::Up * (bottom + (notch ? reach * 0.1f : 0));
            const Color color = (notch ? Lerp(needles, tips, 0.3f) : tips).Shaded(shade);
            mesh.vertices.push_back({position, Normalized(out + Axis::Up * (snowy ? 0.37f : 0.55f)), {}, color});
            mesh.indices.insert(mesh.indices.end(), {apex, apex + 1 + (side + 1) % sides, apex + 1 + side});
        }
    }
    return mesh;
}

// Blades that fan out from the origin and show from both sides, lit like the ground that they grow on.
MeshData Tuft(const Json& part, int level, uint64_t seed) {
    const Vec2 size = part["tuft"].As<Vec2>();
    const int blades = CountAt(part, "blades", level, 5);
    Random random{seed};
    MeshData mesh;
    for (int blade = 0; blade < blades; ++blade) {
        const Vec3 out = Around((blade + random.Value()) / blades), across = glm::cross(out, Axis::Up) * size.x * 0.2f;
        const Vec3 tip = out * size.x * random.Range(0.4f, 1.f) + Axis::Up * size.y * random.Range(0.6f, 1.f);
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vec3& corner : {across, -across, tip}) mesh.vertices.push_back({.position = corner});
        // The same three corners go in twice with opposite winding, one triangle for each side of
        // the blade.
        for (const uint32_t corner : {0, 1, 2, 0, 2, 1}) mesh.indices.push_back(first + corner);
    }
    return mesh;
}

MeshData Turned(const Json& part, int level) {
    const int sides = std::max(CountAt(part, "sides", level, 4), 3);
    MeshBuilder mesh;
    if (part.Has("box")) {
        mesh.Box(Vec3{0}, part["box"].As<Vec3>());
    } else if (part.Has("pipe")) {
        mesh.Tube(PointsOf<Vec3>(part["pipe"]), part["radius"].As<float>(), sides);
    } else if (part.Has("struts")) {
        const std::vector<Vec3> joints = PointsOf<Vec3>(part["struts"]);
        // Each strut is a tube of its own with three sides, whatever `sides` says, while a pipe is
        // one tube through all its points.
        for (size_t i = 1; i < joints.size(); ++i) mesh.Tube({joints[i - 1], joints[i]}, part["radius"].As<float>(), 3);
    } else if (part.Has("lathe")) {
        mesh.Lathe(PointsOf<Vec2>(part["lathe"]), sides, part.Get("crease", 65.f));
    } else if (part.Has("prism")) {
        const float depth = part["depth"].As<float>();
        mesh.Extrude(PointsOf<Vec2>(part["prism"]), -depth / 2, depth / 2);
    } else if (part.Has("panel")) {
        const Vec2 half = part["panel"].As<Vec2>() / 2.f;
        mesh.Polygon(Outlines::Rectangle(-half, half));
    } else {
        part.Fail("expected one of box panel prism pipe struts lathe lump conifer tuft tower sign light");
    }
    return mesh.TakeData();
}

// Shakes every point by an amount that depends only on where it is, so that the surface stays closed.
void Roughen(MeshData& mesh, const Vec3& amount, float seed) {
    for (Vertex& vertex : mesh.vertices) {
        // Large shakes come out broad and small ones fine: an amount of 0.3 samples the noise at
        // twice the position, and 1.2 at half of it. amount.x must not be 0, because it divides.
        const Vec3 p = vertex.position * (0.6f / amount.x);
        const auto shake = [&](float axis) { return Noise(p.x + p.y * 1.7f + seed, p.z + p.y * 0.9f + axis * 31); };
        vertex.position += amount * Vec3{shake(0), shake(1), shake(2)};
    }
}

void Coat(MeshData& mesh, const Json& part, const RoadStyle& style) {
    // The `lit` colour and the full glow apply only while the lamps burn. Otherwise the part falls
    // back on `color` and on its own `glow`. Bands take the place of either colour.
    const bool lit = part.Has("lit") && style.lampsOn();
    const Gradient color =
        part.Has("bands") ? BandsOf(part, style) : Gradient{{{0, style.ColorOf(part[lit ? "lit" : "color"])}}};
    if (part.Get("faceted", false)) {
        // Each face gets a single colour, from the height of its middle, varied a little by its
        // normal so that neighbours stand apart. The finish below is not reached, so `glow` plays
        // no part here.
        mesh = Faceted(mesh, [&](const Vec3& middle, const Vec3& normal) {
            return color.Evaluate(middle.y).Shaded(1 + 0.06f * Noise(normal.x * 9, normal.z * 9));
        });
        return;
    }
    const Rgba8 finish = Vertex::Pack({.glow = lit ? 1 : part.Get("glow", 0.f)});
    for (Vertex& vertex : mesh.vertices) {
        vertex.color = color.Evaluate(vertex.position.y);
        vertex.finish = finish;
    }
}

// Four walls whose windows are all the same size, whatever the block's.
void AddStorey(MeshData& facades, const Vec2& half, float bottom, float top, Color tint, Random& random) {
    constexpr float WindowPitch = 3.3f;  // metres
    for (int wall = 0; wall < 4; ++wall) {
        const Quat turn = Euler(0, wall * 90.f, 0);
        // Odd walls are turned by a quarter, so the half sizes trade places. For {10, 6}, wall 0
        // is 20 wide and 6 from the middle, and wall 1 is 12 wide and 10 from it.
        const Vec2 reach = wall % 2 == 0 ? half : Vec2{half.y, half.x};
        // A wall 20 wide and 30 high comes to 6.06 by 9.09 windows, which is rounded to 6 by 9 and
        // becomes 6.25 by 9.45 with the margins. As `first` is a whole number of windows, the
        // parts left over fall at one side and at the bottom.
        const Vec2 windows = glm::round(Vec2{2 * reach.x, top - bottom} / WindowPitch) + Vec2{0.25f, 0.45f};
        const Vec2 first{random.Range(0, RoadTextures::FacadeWindows), random.Range(0, RoadTextures::FacadeWindows)};
        AddGrid(facades, 2, 2, [&](int column, int row) {
            return Vertex{turn * Vec3{(2 * column - 1) * reach.x, row == 0 ? bottom : top, -reach.y},
                          turn * -Axis::Forward,
                          (first + windows * Vec2{column, 1 - row}) / float{RoadTextures::FacadeWindows},
                          tint.Shaded(wall % 2 == 0 ? 1 : 0.72f)};
        });
    }
}

}  // namespace

MeshData PropShape(const Json& part, const RoadStyle& style, int level, uint64_t seed) {
    const float offset = Random{seed}.Range(0.f, 200.f);
    if (part.Has("conifer")) return Conifer(part, style, level, offset);
    MeshData mesh = part.Has("lump")   ? Lump(part, level, offset)
                    : part.Has("tuft") ? Tuft(part, level, seed)
                                       : Turned(part, level);
    // Shaking comes before welding, since vertices at one spot move together and can still be
    // merged, and before the normals, which then fit the final shape. Without the weld, a lump
    // would show a crease along its seam.
    if (part.Has("rough")) Roughen(mesh, part["rough"].As<Vec3>(), offset);
    if (part.Has("lump")) {
        mesh = Welded(mesh);
        mesh.RecalculateNormals();
    }
    Coat(mesh, part, style);
    return mesh;
}

void AddTower(Prop& prop, const Json& part, const RoadStyle& style, uint64_t seed) {
    // All choices draw on this one sequence, so adding or reordering a draw changes the tower that
    // a seed gives.
    Random random{seed};
    const auto draw = [&](std::string_view key) {
        const Vec2 range = part[key].As<Vec2>();
        return random.Range(range.x, range.y);
    };
    const auto pick = [&](std::string_view key) {
        const std::vector<Json> colors = part[key].Items();
        if (colors.empty()) part[key].Fail("expected a colour or more");
        return style.ColorOf(random.Pick(colors));
    };
    const float height = draw("tower");
    const Color tint = pick("tints");
    const Brush neon{pick("neons"), {.glow = 1}};
    const int storeys = random.Range(1, 4);
    Vec2 half = Vec2{draw("width"), draw("width")} / 2.f;

    MeshBuilder trim;
    // The walls begin 4 below the foot, so that ground which falls away under the tower does not
    // lay its lower edge bare at once.
    float bottom = -4;
    for (int storey = 1; storey <= storeys; ++storey, half *= 0.76f) {
        // Storeys get shorter towards the top: three of them in a height of 100 end at about 61,
        // 83 and 100. The last one ends at exactly `height`, where the spire starts.
        const float top = height * std::pow(static_cast<float>(storey) / storeys, 0.45f);
        AddStorey(prop.facades, half, bottom, top, tint, random);
        const bool crowned = storey == storeys || random.Chance(0.4f);
        trim.With(crowned ? neon : Brush{style["concrete"].Shaded(0.5f)});
        // The slab closes the storey from above, since AddStorey makes walls only. It sticks out
        // by 0.3 on each side.
        trim.Box({0, top, 0}, {2 * half.x + 0.6f, 0.9f, 2 * half.y + 0.6f});
        bottom = top;
    }
    if (storeys > 1) trim.With(neon).Tube({{0, height, 0}, {0, height * 1.16f, 0}}, 0.3f, 3);
    const MeshData data = trim.TakeData();
    for (MeshData& mesh : prop.meshes) mesh.Append(data);
}

}  // namespace nm
