#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace nm {

class GameObject;

// A picture of a map in a theme, 16:9, as large as the screen shows it. `folder` is as for LoadRoadPieces. It is
// rendered when first drawn, and kept but while a race, which shows none, is on.
TexturePtr RoadThumbnail(const std::string& folder);
// A race lets the pictures go, and the garage has those that had been taken photographed again, a step a frame, before
// a menu comes to show them.
void LetRoadThumbnailsGo();
void RetakeRoadThumbnails();

// Lays those pieces of the folder along +Z: the first one straight, the rest into a rising bend.
void LaySampleRoad(GameObject& parent, const std::string& folder, bool oneWay, const std::vector<int>& pieces);

}  // namespace nm
