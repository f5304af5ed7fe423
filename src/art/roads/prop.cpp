/*
 * Turns recipes into props with meshes, signs, lights and bounds. The library reads the recipes
 * when it is constructed and builds a prop's variants at the first request, handing each part to
 * the builder for its kind. Seeds follow from the variant and the part's place in the recipe, not
 * from the order of requests.
 */
#include "art/roads/prop.h"

#include "art/roads/prop_shapes.h"
#include "art/roads/sign_atlas.h"

namespace nm {
namespace {

// Where each copy of a part goes.
std::vector<Mat4> PlacementsOf(const Json& part) {
    std::vector<Mat4> placements;
    for (int copy = 0; copy < part.Get("copies", 1); ++copy) {
        const Vec3 at = part.Get("at", Vec3{0}) + part.Get("step", Vec3{0}) * static_cast<float>(copy);
        const Vec3 turn = part.Get("turn", Vec3{0}) + part.Get("twist", Vec3{0}) * static_cast<float>(copy);
        placements.push_back(Compose(at, Euler(turn), part.Get("scale", Vec3{1})));
        // The reflection across x = 0 comes after the placing, so a copy at x = 3 gets a twin at x
        // = -3, and three copies make six placements.
        if (part.Get("mirror", false))
            placements.push_back(Compose(Vec3{0}, NoRotation, {-1, 1, 1}) * placements.back());
    }
    return placements;
}

void AddSolid(Prop& prop, const Json& part, const RoadStyle& style, uint64_t seed) {
    const std::vector<Mat4> placements = PlacementsOf(part);
    const int levels = std::min(part.Get("levels", DetailLevels), DetailLevels);
    for (int level = 0; level < levels; ++level) {
        const MeshData shape = PropShape(part, style, level, seed);
        for (const Mat4& placement : placements) prop.meshes[level].Append(shape, placement);
    }
}

void AddPart(Prop& prop, const Json& part, const RoadStyle& style, uint64_t seed) {
    if (part.Has("sign")) {
        const float width = part["width"].As<float>();
        for (const Mat4& placement : PlacementsOf(part)) {
            prop.signs.push_back({placement * Compose(Vec3{0}, NoRotation, {width, width / 2, 1}),
                                  SignAtlas::shared().FacesOf(part["sign"])});
        }
    } else if (part.Has("light")) {
        if (!style.lampsOn()) return;
        for (const Mat4& placement : PlacementsOf(part)) {
            // Only the position of the placement counts. Without `reach` the light has 0, which
            // leaves it a halo but no pool on the ground.
            prop.lights.push_back(
                {placement[3], style.ColorOf(part["light"]), part["halo"].As<float>(), part.Get("reach", 0.f)});
        }
    } else if (part.Has("tower")) {
        // A tower stands at the origin once: `at`, `copies` and the like are not read for it.
        AddTower(prop, part, style, seed);
    } else {
        AddSolid(prop, part, style, seed);
    }
}

Prop BuildProp(const Json& recipe, const RoadStyle& style, int variant) {
    constexpr uint64_t SeedsPerVariant = 1000;
    Prop prop;
    // The third part of variant 2 gets seed 2003. Variants share no seeds up to 1000 parts. A part
    // inserted into a recipe reseeds those after it.
    uint64_t seed = variant * SeedsPerVariant;
    for (const Json& part : recipe["parts"].Items()) AddPart(prop, part, style, ++seed);
    prop.bounds = prop.meshes[0].ComputeBounds();
    for (const Vertex& vertex : prop.facades.vertices) prop.bounds.Add(vertex.position);
    return prop;
}

}  // namespace

PropLibrary::PropLibrary(const RoadStyle& style) : style(style) {
    for (const std::string& file : Assets::List("roads/props")) {
        for (const auto& [name, recipe] : Json::Load("roads/props/" + file).Members()) recipes.emplace(name, recipe);
    }
}

const std::vector<Prop>& PropLibrary::Variants(const Json& name) {
    const auto recipe = recipes.find(name.As<std::string>());
    if (recipe == recipes.end()) name.Fail("expected a prop of roads/props/");
    // References into a std::map outlast later insertions, so a caller may hold on to one prop's
    // variants while others are made.
    std::vector<Prop>& variants = made[recipe->first];
    const int count = std::max(recipe->second.Get("variants", 1), 1);
    for (int i = static_cast<int>(variants.size()); i < count; ++i)
        variants.push_back(BuildProp(recipe->second, style, i));
    return variants;
}

}  // namespace nm
