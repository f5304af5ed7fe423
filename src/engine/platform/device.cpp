/*
 * Answers questions about the machine through SDL and the engine's own modules, with fixed answers
 * where there is no display to ask about.
 */
#include "engine/platform/device.h"

#include <SDL.h>

#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/gpu.h"

namespace nm::Device {
namespace {

// SDL lists the locales by preference and ends the list with an empty entry, so the first one is
// enough and an empty list gives the fallback. The text is copied before the list that owns it is
// freed.
std::string LocalePart(const char* SDL_Locale::*part, const char* fallback) {
    SDL_Locale* locales = Application::headless() ? nullptr : SDL_GetPreferredLocales();
    const std::string value = locales && locales->*part ? locales->*part : fallback;
    SDL_free(locales);
    return value;
}

}  // namespace

bool isAndroid() {
    return std::string_view{SDL_GetPlatform()} == "Android";
}

int systemMemoryMb() {
    return SDL_GetSystemRAM();
}

// OpenGL ES cannot be asked, so this goes by the kind of driver.
int graphicsMemoryMb() {
    constexpr int Software = 256, Hardware = 2048;
    // Headless is tested first, so the driver is not asked then.
    return Application::headless() || Gpu::isSoftware() ? Software : Hardware;
}

std::string language() {
    return LocalePart(&SDL_Locale::language, "en");
}

std::string country() {
    return LocalePart(&SDL_Locale::country, "");
}

void Vibrate(float seconds, float strength) {
    Window::Rumble(seconds, strength);
}

}  // namespace nm::Device
