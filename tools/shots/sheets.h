#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

// Contact sheets of the game's art, for looking at it outside the game.
namespace nm {

// A named picture. It is made on a fresh engine with no scene loaded.
struct Sheet {
    std::string name;
    std::function<Bitmap(Engine&)> make;
};

// Equally large pictures in rows, over a plain background.
Bitmap Tile(const std::vector<Bitmap>& pictures, int columns);

// The widget kit, on three shapes of screen.
void AddKitSheets(std::vector<Sheet>& sheets);
// Every ad format, and the screens of the other outside services.
void AddServiceSheets(std::vector<Sheet>& sheets);
// The race scenes, the pieces of each road, the pickups and the effects.
void AddRoadSheets(std::vector<Sheet>& sheets);
// The popups that only a long run of races would bring up, over the home screen.
void AddMetaSheets(std::vector<Sheet>& sheets);

// The spectrograms and measures of every sound.
void AddSoundSheets(std::vector<Sheet>& sheets);

std::vector<Sheet> AllSheets();

}  // namespace nm
