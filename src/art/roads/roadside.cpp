/*
 * Fills the sides of one piece with props and folds them into a few shared meshes. Place sets
 * props at given spots and Scatter strews them at random; both hand them to Stand, except for
 * clutter, which goes straight into its own mesh. Placed props may reserve plots that scattered
 * ones keep off, so Furnish has to place before it scatters. All choices draw on one shared
 * generator, so an added or removed draw changes everything drawn after it.
 */
#include "art/roads/roadside.h"

#include "art/roads/surfaces.h"
#include "art/roads/tunnel.h"

namespace nm {
namespace {

// What stands nearer to the centre line than this is part of the road, and level with it.
constexpr float RoadEdge = RoadLayout::Width / 2 + 2;  // metres
constexpr float BesideEdge = 32;                       // metres
// Props lower than this pass through a tunnel.
constexpr float LowProp = 2;  // metres

// Only vertices from `first` on are tinted, as those before it belong to props added earlier.
void AppendTinted(MeshData& mesh, const MeshData& shape, const Mat4& placement, Color tint) {
    const size_t first = mesh.vertices.size();
    mesh.Append(shape, placement);
    if (tint == Colors::White) return;
    for (size_t i = first; i < mesh.vertices.size(); ++i)
        mesh.vertices[i].color = mesh.vertices[i].color.ToColor() * tint;
}

float RadiusOf(const Prop& prop, const Vec3& scale) {
    const Vec3 size = prop.bounds.size() * scale;
    return std::max(size.x, size.z) / 2;
}

}  // namespace

// Plots are kept between calls, so a later recipe also scatters around the clearings of an earlier
// one.
void Roadside::Furnish(const Json& recipe) {
    if (recipe.Has("place")) {
        for (const Json& entry : recipe["place"].Items()) Place(entry);
    }
    if (recipe.Has("scatter")) {
        for (const Json& entry : recipe["scatter"].Items()) Scatter(entry);
    }
}

void Roadside::Place(const Json& entry) {
    const std::vector<Prop>& variants = props.Variants(entry["prop"]);
    const Vec3 scale = entry.Get("scale", Vec3{1});
    // Without "every" the step is a whole piece, so a spot from 0 to 100 m gets one prop. Starting
    // at 10 with "every" 40 gives 10, 50 and 90. A step of zero or less would never reach the end
    // of the loop.
    const float spacing = entry.Get("every", RoadLayout::PieceLength);
    if (spacing <= 0) entry["every"].Fail("expected a distance above zero");
    for (Vec2 at = entry["at"].As<Vec2>(); at.y < RoadLayout::PieceLength; at.y += spacing) {
        const Prop& prop = random.Pick(variants);
        // A prop left out here leaves no clearing either.
        if (hasTunnel && Tunnel::Contains({at.x, 0, at.y}) && prop.bounds.max.y > LowProp) continue;
        // A given height is measured from y = 0 and replaces that of the ground; it is not added
        // to it.
        const Vec3 foot{at.x, entry.Get("height", GroundAt(at)), at.y};
        Stand(prop, Compose(foot, Euler(0, entry.Get("yaw", 0.f), 0), scale), Colors::White, beyond);
        if (entry.Has("clearing")) plots.push_back({at, entry["clearing"].As<float>()});
    }
}

void Roadside::Scatter(const Json& entry) {
    const std::vector<Prop>& variants = props.Variants(entry["prop"]);
    const Vec2 range = entry["x"].As<Vec2>(), sizes = entry.Get("size", Vec2{0.8f, 1.25f});
    const Vec3 shape = entry.Get("scale", Vec3{1});
    const int count = entry["count"].As<int>(), onlySide = entry.Get("side", 0);
    const float swing = entry.Get("swing", 180.f);
    const bool isClutter = entry.Get("clutter", false), isFiller = entry.Get("filler", false);
    for (int i = 0; i < count; ++i) {
        const Prop& prop = random.Pick(variants);
        const Vec3 scale = shape * random.Range(sizes.x, sizes.y) * Vec3{1, random.Range(0.88f, 1.15f), 1};
        // With no side given, even numbers go to negative X and odd ones to positive X. Along the
        // road each prop has its own slot: with a count of 4, number 2 lands between 50 and 75 m.
        // The power of 1.5 pulls props inwards, so in a range of 10 to 110 m half the draws fall
        // within about 45 m.
        const float side = onlySide != 0 ? onlySide : i % 2 * 2 - 1;
        // Evenly along the road, and thickest near it, where it is seen.
        const Vec2 at{side * Lerp(range.x, range.y, std::pow(random.Value(), 1.5f)),
                      RoadLayout::PieceLength * (i + random.Value()) / count};
        // A spot that is taken is given up without another try, so "count" is an upper limit.
        if (!IsFree(at)) continue;
        // Wide props are sunk so that their edges do not hover over a slope: 1.2 m for a radius of
        // 10 m, and 3 m from a radius of 25 m up.
        const float sunk = isClutter ? 0 : std::min(0.12f * RadiusOf(prop, scale), 3.f);
        const Mat4 placement =
            Compose({at.x, GroundAt(at) - sunk, at.y}, Euler(0, random.Range(-swing, swing), 0), scale);
        const float warmth = random.Range(-0.07f, 0.07f);
        const Color tint = Color{1 + warmth, 1, 1 - warmth}.Shaded(random.Range(0.88f, 1.08f));
        if (isClutter) {
            // Clutter takes only the finest mesh and bypasses Stand, so signs, lights or facades
            // of such a prop are not added.
            AppendTinted(clutter, prop.meshes[0], placement, tint);
        } else {
            // Numbers 2, 3, 6, 7 and so on are filler. Going by pairs matters because sides
            // alternate with each number: taking every other prop would strip one side bare.
            Stand(prop, placement, tint, isFiller && i / 2 % 2 == 1 ? filler : beyond);
        }
    }
}

bool Roadside::IsFree(const Vec2& at) const {
    const auto covers = [&at](const Plot& plot) { return glm::distance(plot.middle, at) < plot.radius; };
    // Only the prop's middle is tested, not its outline, so a clearing's radius must allow for the
    // width of what may stand around it.
    return !terrain.IsUnderWater(at.x, at.y) && std::ranges::none_of(plots, covers);
}

float Roadside::GroundAt(const Vec2& at) const {
    // Within 10 m of the centre line, a spot over water takes the road's height of 0 and not that
    // of the bed below.
    if (std::abs(at.x) < RoadEdge && terrain.IsUnderWater(at.x, at.y)) return 0;
    const float ground = terrain.HeightAt(at.x, at.y);
    const bool onHill = hasTunnel && std::abs(at.x) > Tunnel::HalfWidth + 3;
    // The hill's facets lie up to this far below its smooth shape.
    constexpr float HillRoughness = 3.5f;  // metres
    // Where the smooth hill is 20 m high, props stand at 16.5 m, sunk a little rather than
    // floating above a low facet. The terrain wins wherever it is higher.
    return onHill ? std::max(ground, Tunnel::HillHeightAt(at.x, at.y) - HillRoughness) : ground;
}

void Roadside::Stand(const Prop& prop, const Mat4& placement, Color tint, DetailMeshes& farMeshes) {
    // Column 3 of the matrix is the prop's position. Near props go into `beside` whatever mesh the
    // caller chose, and only they get level 0; the far meshes are filled from level 1 on.
    const bool isBeside = std::abs(placement[3].x) < BesideEdge;
    DetailMeshes& meshes = isBeside ? beside : farMeshes;
    for (int level = isBeside ? 0 : 1; level < DetailLevels; ++level) {
        AppendTinted(meshes[level], prop.meshes[level], placement, tint);
    }
    // Facades, signs and lights are kept once and not per level, so they are added outside the
    // loop, and without the tint.
    facades.Append(prop.facades, placement);
    for (const Prop::Sign& sign : prop.signs) AddSign(sign, placement * sign.placement);
    // Taken by copy, because the prop is shared by its other placements and its lights must stay
    // in its own space.
    for (Prop::Light light : prop.lights) {
        light.position = placement * Vec4{light.position, 1};
        lights.push_back(light);
    }
}

void Roadside::AddSign(const Prop::Sign& sign, const Mat4& placement) {
    const Rect& face = random.Pick(sign.faces);
    // The w of 0 keeps the placement's offset out of the direction, and normalizing removes its
    // scale.
    const Vec3 normal = Normalized(placement * Vec4{0, 0, -1, 0});
    AddGrid(signs, 2, 2, [&](int column, int row) {
        // Columns and rows of 0 and 1 give a unit square centred on the placement. The picture's
        // rows run the other way, so row 0, the lower edge, takes the far end of the face's
        // rectangle.
        return Vertex{placement * Vec4{column - 0.5f, row - 0.5f, 0, 1}, normal,
                      face.min + face.size() * Vec2{column, 1 - row}, Colors::White,
                      Vertex::Pack({.glow = style.lampsOn() ? 0.85f : 0.6f})};
    });
}

}  // namespace nm
