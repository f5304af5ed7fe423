#pragma once

#include "core/data/game_enums.h"
#include "engine/ui/sprite.h"

namespace nm {

// Avatars count from 1.
Sprite AvatarPicture(int avatarID);
Sprite PlayerAvatar();

// A view down that road, 16:9. With no map or no theme, it is the desert by day.
Sprite RoadPicture(MapOption map, ThemeOption theme);

Sprite MapIcon(MapOption map);
Sprite WeatherIcon(ThemeOption theme);
// Arrows on a stretch of road.
Sprite WayPicture(bool isOneWay);

constexpr const char* WayName(bool isOneWay) {
    return isOneWay ? "One way" : "Two way";
}

}  // namespace nm
