/*
 * Turns a vehicle's JSON into a VehicleRecipe and fails on the first value it cannot use. Read
 * takes the dimensions itself, then passes the same recipe through ReadBody and ReadFittings,
 * which fill in the rest. On the way, names of shared styles are replaced by their JSON from one
 * library, which is loaded on first use and then kept. Details stay as JSON, while the other
 * fields become typed values.
 */
#include "art/cars/vehicle_recipe.h"

#include <map>

#include "art/cars/car_parts.h"

namespace nm {
namespace {

using Library = std::map<std::string, Json>;

// Merges all files of the folder into one map, so a name must be unique across files, not just
// within its own. `emplace` keeps the first entry and reports the second.
Library LoadLibrary(const std::string& folder) {
    Library library;
    for (const std::string& file : Assets::List(folder)) {
        for (auto& [name, entry] : Json::Load(folder + "/" + file).Members()) {
            if (!library.emplace(name, entry).second) entry.Fail("another style has this name");
        }
    }
    return library;
}

// A recipe may give a shared style's name wherever it could spell the style out.
Json Resolved(const Json& value) {
    // Replaces one name only: a style that is itself just a string comes back as that string.
    // `Fail` has to throw, as the last line dereferences `found`.
    if (!value.isString()) return value;
    static const Library styles = LoadLibrary("cars/styles");
    const auto found = styles.find(value.As<std::string>());
    if (found == styles.end()) value.Fail("no style has this name");
    return found->second;
}

// Flattens nested lists depth first and keeps their order. If `a` names a list of two details, a
// list of `a` and one spelled-out detail gives three.
void CollectDetails(const Json& value, std::vector<Json>& details) {
    const Json resolved = Resolved(value);
    if (!resolved.isArray()) return details.push_back(resolved);
    for (const Json& item : resolved.Items()) CollectDetails(item, details);
}

float Positive(const Json& value) {
    if (value.As<float>() <= 0) value.Fail("expected a number above 0");
    return value.As<float>();
}

Curve CurveOrConstant(const Json& value) {
    return value.isNumber() ? Curve{{0, value.As<float>()}} : Resolved(value).As<Curve>();
}

Shell::Coat CoatOr(const Json& json, std::string_view key, Shell::Coat fallback) {
    return json.Has(key) ? Coats::Named(json[key]) : fallback;
}

EndRecipe ReadEnd(const Json& json) {
    // The braces fill EndRecipe by position, so this order must follow its fields. The sweep may
    // be 0 or below; the two radii may not.
    return {json["sweep"].As<float>(), Positive(json["corner"]), Positive(json["edge"]), json["profile"].As<Curve>()};
}

CabinRecipe ReadCabin(const Json& json) {
    CabinRecipe cabin;
    cabin.roof = json["roof"].As<Curve>();
    const auto& keys = cabin.roof.keys();
    // The size is tested first, so `front` and `back` are not called on an empty curve. The
    // cabin's `start` and `end` read these same keys.
    if (keys.size() < 3 || keys.front().value != 0 || keys.back().value != 0) {
        json["roof"].Fail("expected at least three keys, the first and the last at height 0");
    }
    cabin.width = json.Get("width", Curve{{0, 0.92f}, {0.45f, 1}, {1, 0.98f}});
    cabin.lean = json.Get("lean", 0.45f);
    cabin.sweep = json.Get("sweep", Vec2{0.14f, 0.24f});
    cabin.sideGlass = json["sideGlass"].As<Vec2>();
    if (json.Has("pillars")) cabin.pillars = json["pillars"].AsList<float>();
    if (json.Has("rearGlass")) cabin.rearGlass = json["rearGlass"].As<Vec2>();
    cabin.screenTop = json["screenTop"].As<float>();
    cabin.coat = CoatOr(json, "coat", cabin.coat);
    cabin.frame = CoatOr(json, "frame", cabin.frame);
    return cabin;
}

void ReadBody(const Json& json, VehicleRecipe& recipe) {
    recipe.plan = CurveOrConstant(json["plan"]);
    recipe.floor = CurveOrConstant(json["floor"]);
    recipe.shoulder = CurveOrConstant(json["shoulder"]);
    recipe.crown = json.Has("crown") ? CurveOrConstant(json["crown"]) : Curve{{0, 0.045f}};
    recipe.chamfer = json.Get("chamfer", Vec2{0.15f, 0.12f});
    recipe.sculpt = json.Get("sculpt", 1.f);
    recipe.ridge = json.Get("ridge", 0.014f);
    recipe.flare = json.Get("flare", 0.03f);
    recipe.archGap = json.Get("archGap", 0.03f);
    recipe.archLip = json.Get("archLip", 0.03f);
    recipe.archCoat = CoatOr(json, "archCoat", recipe.archCoat);
    // The ends may be style names, but the cabin is passed on as it stands and has to be spelled
    // out.
    recipe.tail = ReadEnd(Resolved(json["tail"]));
    recipe.nose = ReadEnd(Resolved(json["nose"]));
    if (json.Has("cabin")) recipe.cabin = ReadCabin(json["cabin"]);
    CollectDetails(json["details"], recipe.details);
}

void ReadFittings(const Json& json, VehicleRecipe& recipe) {
    recipe.paints = json["paints"].AsList<Color>();
    if (recipe.paints.empty()) json["paints"].Fail("expected at least one colour");
    recipe.accent = json.Get("accent", Colors::White);
    recipe.rim = json.Get<std::string>("rim", "factory");
    recipe.tyre = json.Get<std::string>("tyre", "factory");
    recipe.rimSize = json.Get("rimSize", 1);
    // WheelMeshes uses this number unchecked as an index into its rim radii, so a size out of
    // range must stop here.
    if (recipe.rimSize < 0 || recipe.rimSize >= CarParts::RimSizeCount) json["rimSize"].Fail("expected 0 to 3");
    recipe.spoiler = json.Get<std::string>("spoiler", "");
    if (json.Has("spoilerAt")) recipe.spoilerAt = json["spoilerAt"].As<float>();
    recipe.plateHeight = json.Get("plateHeight", 0.48f);
}

}  // namespace

VehicleRecipe VehicleRecipe::Read(const Json& json) {
    VehicleRecipe recipe;
    recipe.length = Positive(json["length"]);
    recipe.width = Positive(json["width"]);
    recipe.axles = json["axles"].AsList<float>();
    // Equal neighbours count as sorted. 0.2 and 0.8 pass; 0.8 and 0.2 fail, and so does a single
    // axle.
    if (recipe.axles.size() < 2 || !std::ranges::is_sorted(recipe.axles)) {
        json["axles"].Fail("expected at least two places, from the rear to the front");
    }
    recipe.wheelRadius = Positive(json["wheelRadius"]);
    recipe.wheelWidth = json.Get("wheelWidth", 0.26f);
    recipe.hovers = json.Get("hovers", false);
    ReadBody(json, recipe);
    ReadFittings(json, recipe);
    return recipe;
}

}  // namespace nm
