#pragma once

#include "engine/base/math.h"

// Where banners go. Results are a banner's top left corner, in density-independent units from the screen's.
namespace nm {

class AdsSdk;

struct AdScreen {
    float scale = 1;      // pixels to a density-independent unit
    float safeWidth = 1;  // in those units
    Vec2 pixels{1};
    Vec2 safePixels = pixels;  // without notches

    // With a common phone's values where the SDK has none.
    static AdScreen Of(const AdsSdk& sdk);

    float ratio() const { return pixels.x / pixels.y; }
    float safeRatio() const { return pixels.x / safePixels.y; }
};

enum class ScreenSide { Left, Right };

// Halfway down one side of the screen, then moved right and up by the offset.
Size CornerAtSide(const AdScreen& screen, Vec2 bannerPixels, ScreenSide side, Size offset);
// Centred at the foot of the safe area.
Size CornerAtSafeBottom(const AdScreen& screen, Vec2 bannerPixels);

}  // namespace nm
