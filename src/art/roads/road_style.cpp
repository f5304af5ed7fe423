/*
 * Resolves a folder name into a RoadStyle by laying recipes over one another. Load first checks
 * the prefix, the map and the theme, then calls Apply for one recipe after another, from the most
 * general to the most specific. Apply changes only what a recipe names, so the later recipe wins
 * key by key, and the struct's defaults stay where none speaks. The palette gathered on the way
 * serves the colour lookups.
 */
#include "art/roads/road_style.h"

#include "art/roads/scenery.h"

namespace nm {
namespace {

constexpr std::string_view FolderPrefix = "Road/_";
// Every event is run on the same road, whichever map its folder names.
constexpr std::string_view EventMap = "city";
constexpr std::string_view EventTheme = "floodlit";

// The present value is passed as the default, so an absent key leaves the field as it was.
template <class T>
void Override(T& value, const Json& recipe, std::string_view key) {
    value = recipe.Get(key, value);
}

void ApplySky(Sky& sky, const Json& recipe) {
    Override(sky.zenith, recipe, "zenith");
    Override(sky.middle, recipe, "middle");
    Override(sky.horizon, recipe, "horizon");
    Override(sky.disc, recipe, "disc");
    Override(sky.discRadius, recipe, "discRadius");
    Override(sky.discDirection, recipe, "discDirection");
    Override(sky.halo, recipe, "halo");
    Override(sky.stars, recipe, "stars");
    Override(sky.cloudCover, recipe, "cloudCover");
    Override(sky.cloudLight, recipe, "cloudLight");
    Override(sky.cloudShade, recipe, "cloudShade");
}

// Takes what the recipe gives, and keeps the rest.
void Apply(RoadStyle& style, const Json& recipe) {
    Atmosphere& air = style.atmosphere;
    ApplySky(air.sky, recipe);
    Override(air.sunDirection, recipe, "sunDirection");
    Override(air.sunLight, recipe, "sunLight");
    Override(air.skyLight, recipe, "skyLight");
    Override(air.groundLight, recipe, "groundLight");
    Override(air.mirroredGround, recipe, "mirroredGround");
    Override(air.shadowStrength, recipe, "shadowStrength");
    Override(air.fogStart, recipe, "fogStart");
    Override(air.fogEnd, recipe, "fogEnd");
    Override(style.lampPower, recipe, "lampPower");
    Override(style.headlights, recipe, "headlights");
    Override(style.longShadows, recipe, "longShadows");
    Override(style.flare, recipe, "flare");
    if (recipe.Has("weather")) {
        style.weather = recipe["weather"].AsOneOf<Weather>(
            {{"dry", Weather::Dry}, {"rain", Weather::Rain}, {"snow", Weather::Snow}});
    }
    // A recipe without a palette ends here, so other settings must be read above this line.
    // Colours merge by name: a theme that gives one colour replaces that one and keeps the others.
    if (!recipe.Has("palette")) return;
    for (const auto& [name, color] : recipe["palette"].Members()) style.palette[name] = color.As<Color>();
}

std::string MapFile(std::string_view map) {
    return "roads/maps/" + std::string{map} + ".json";
}

}  // namespace

std::optional<RoadStyle> RoadStyle::Load(const std::string& folder) {
    if (!folder.starts_with(FolderPrefix)) return std::nullopt;
    // "Road/_desert/curve/sunset" leaves "desert/curve/sunset", with the map "desert" and the
    // theme "sunset"; what stands between them is not looked at. "Road/_desert" has no slash left,
    // so the map equals the path, which marks an event.
    const std::string_view path = std::string_view{folder}.substr(FolderPrefix.size());
    const std::string_view map = path.substr(0, path.find('/'));
    // An event's folder must name an existing map too, although its road is then read from
    // EventMap.
    if (!Assets::Exists(MapFile(map))) return std::nullopt;
    const bool event = map == path;
    const std::string_view theme = event ? EventTheme : path.substr(path.rfind('/') + 1);
    const Json themes = Json::Load("roads/themes.json");
    if (!themes["themes"].Has(theme)) return std::nullopt;

    RoadStyle style{Json::Load(MapFile(event ? EventMap : map))};
    // The order decides: if the top of the themes file gives a fogEnd of 900, the map 700 and the
    // theme 400, the result is 400, unless the map has its own entry for that theme.
    for (const Json& recipe : {themes, style.map, themes["themes"][theme]}) Apply(style, recipe);
    if (style.map.Has("themes") && style.map["themes"].Has(theme)) Apply(style, style.map["themes"][theme]);
    style.atmosphere.sight = SightDistance;
    return style;
}

Color RoadStyle::ColorOf(const Json& value) const {
    // The palette is asked first, and only a text that it lacks is read as a colour value.
    const auto named = palette.find(value.As<std::string>());
    return named != palette.end() ? named->second : value.As<Color>();
}

Color RoadStyle::operator[](std::string_view name) const {
    // Load has already merged the map's palette into this one, so a name missing here is missing
    // from the map as well.
    const auto named = palette.find(name);
    return named != palette.end() ? named->second : map["palette"][name].As<Color>();
}

}  // namespace nm
