/*
 * Works out where a banner's top left corner goes, converting its pixel size to
 * density-independent units with the screen's scale.
 */
#include "services/ads/banner_placement.h"

#include "engine/platform/screen.h"
#include "sdk/ads_sdk.h"

namespace nm {
namespace {

constexpr float FallbackScale = 2.8125f;
constexpr float FallbackWidth = 384;

int HalfOfSpare(float room, int length) {
    return static_cast<int>(room - length) / 2;
}

}  // namespace

AdScreen AdScreen::Of(const AdsSdk& sdk) {
    return {sdk.deviceScale() != 0 ? sdk.deviceScale() : FallbackScale,
            sdk.safeWidth() != 0 ? sdk.safeWidth() : FallbackWidth, Screen::size()};
}

Size CornerAtSide(const AdScreen& screen, Vec2 bannerPixels, ScreenSide side, Size offset) {
    const float height = screen.ratio() > 1 ? screen.safeWidth / screen.ratio() : screen.safeWidth * screen.ratio();
    const Size banner = bannerPixels / screen.scale;
    const int x = side == ScreenSide::Left ? 0 : static_cast<int>(screen.safeWidth - banner.x);
    // y runs down here but up in the offset, hence the minus. With a height of 400, a banner 250
    // high and an offset y of 20 give 75 - 20 = 55.
    return {x + offset.x, HalfOfSpare(height, banner.y) - offset.y};
}

Size CornerAtSafeBottom(const AdScreen& screen, Vec2 bannerPixels) {
    const Size banner = bannerPixels / screen.scale;
    float foot = screen.pixels.x / screen.safePixels.x * screen.safeWidth / screen.ratio();
    const bool portrait = screen.ratio() < 1;
    // foot starts as the full height and in portrait moves halfway to the safe one: pixels of
    // 1000x2000, safePixels of 1000x1900 and a safeWidth of 400 give 800, then 780.
    if (portrait) foot += (screen.safeWidth / screen.safeRatio() - foot) * 0.5f;
    return {HalfOfSpare(screen.safeWidth, banner.x), static_cast<int>(foot - banner.y)};
}

}  // namespace nm
