#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/json.h"
#include "engine/render/environment.h"

namespace nm {

enum class Weather { Dry, Rain, Snow };

// A map in one theme: the recipe of assets/roads/maps/, under the light of assets/roads/themes.json.
struct RoadStyle {
    Json map;
    Atmosphere atmosphere = {};
    Weather weather = Weather::Dry;
    float lampPower = 0;  // how strongly the lamps light the ground, 0..1
    bool headlights = false;
    bool longShadows = false;
    float flare = 0;
    std::map<std::string, Color, std::less<>> palette = {};

    // Nothing for a folder that names no map and theme. Throws AssetError for a bad recipe.
    static std::optional<RoadStyle> Load(const std::string& folder);

    bool lampsOn() const { return lampPower > 0; }
    // A recipe's colour: "#RRGGBB", or a name from the palette.
    Color ColorOf(const Json& value) const;
    Color operator[](std::string_view name) const;
};

}  // namespace nm
