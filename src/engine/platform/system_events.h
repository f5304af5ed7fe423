#pragma once

#include <SDL.h>

namespace nm {

// Maps what a desktop or a phone reports onto the game's touches, keys and tilt.
class SystemEvents {
public:
    void OpenDevices();
    void Poll(SDL_Window& window);
    void Rumble(float seconds, float strength);

private:
    void Handle(const SDL_Event& event, SDL_Window& window);
    void ReadTilt();

    SDL_Sensor* accelerometer = nullptr;
    SDL_GameController* gamepad = nullptr;
};

}  // namespace nm
