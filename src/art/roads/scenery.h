#pragma once

#include <string>

namespace nm {

class GameObject;

// How far a race's camera sees. Things melt into the skyline before that, so the road must be laid this far ahead.
constexpr float SightDistance = 680;

// Everything of a race scene that is not on the road pieces: light, sky, skyline, sun flare, the glow of the street
// lamps and the weather. It follows whichever camera draws. `folder` is as for LoadRoadPieces. Throws AssetError.
GameObject& BuildScenery(GameObject& parent, const std::string& folder);

// Makes what a race would otherwise make while it runs: the markers, the pickups and the pictures of signs and effects,
// and those of the letters for a race that hunts a word.
void PreloadRaceArt(bool huntsWord);

}  // namespace nm
