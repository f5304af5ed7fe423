/*
 * Maps an avatar number, a map, a theme or a road direction to a sprite for the menus, keeping no
 * state, so a changed choice shows only when a caller asks again.
 */
#include "menus/common/menu_pictures.h"

#include <fmt/format.h>

#include "art/roads/road_thumbnail.h"
#include "engine/base/format.h"
#include "menus/common/managers.h"

namespace nm {

Sprite AvatarPicture(int avatarID) {
    // Avatar 1 is entry 0; at() checks the range, so 0 or a number past the list fails here.
    return Sprite::Svg(TheData().avatarData.listAvatar.at(avatarID - 1).avatar);
}

Sprite PlayerAvatar() {
    return AvatarPicture(ThePlayer().avatarID);
}

Sprite RoadPicture(MapOption map, ThemeOption theme) {
    // One missing half replaces both: Forest with no theme gives the desert by day, not a forest.
    if (map == MapOption::None || theme == ThemeOption::None) return RoadPicture(MapOption::Desert, ThemeOption::Day);
    return RoadThumbnail(fmt::format("Road/_{}/straight/{}", ToLower(NameOf(map)), ToLower(NameOf(theme))));
}

Sprite MapIcon(MapOption map) {
    return Sprite::Icon(map == MapOption::Forest ? "pine-tree" : "terrain");
}

Sprite WeatherIcon(ThemeOption theme) {
    switch (theme) {
        case ThemeOption::Sunset: return Sprite::Icon("weather-sunset");
        case ThemeOption::Night: return Sprite::Icon("weather-night");
        case ThemeOption::Rain: return Sprite::Icon("weather-pouring");
        case ThemeOption::Winter: return Sprite::Icon("weather-snowy");
        default: return Sprite::Icon("white-balance-sunny");
    }
}

Sprite WayPicture(bool isOneWay) {
    return Sprite::Svg(isOneWay ? "way_one" : "way_two");
}

}  // namespace nm
