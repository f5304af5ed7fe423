/*
 * Translates SDL's events and sensors into the engine's input queue and application state. Devices
 * are opened first; each poll then drains the waiting events, passing each to a handler by its
 * type, and reads the tilt once. Nothing takes effect here for keys and touches: they are posted
 * and wait for the input's next frame. The accelerometer and the gamepad are kept open between
 * polls, and the gamepad serves both tilt and rumble.
 */
#include "engine/platform/system_events.h"

#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace nm {
namespace {

// The left button acts as a finger with this id. Hovering posts moves under it as well, which
// shift only the pointer while no such touch has begun.
constexpr int MouseTouchId = -1;
// A stick at rest seldom reads exactly 0. Within this range it counts as untouched, and beyond it
// the value passes unscaled.
constexpr float StickDeadZone = 0.12f;

// By place on the keyboard, so that WASD is a cluster on every layout.
constexpr std::pair<SDL_Scancode, Key> KeyMap[] = {
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_P, Key::P},
};

// From shares of the window, counted from its top left.
Vec2 ToScreen(float x, float y) {
    // Turns Y over, as SDL counts down from the top: a quarter across and a quarter down a 1280 by
    // 720 picture is (320, 540).
    return Vec2{x, 1 - y} * Vec2{Screen::size()};
}

// The mouse comes in window units, which on a dense display are not pixels. Dividing by the
// window's size in the same units gives shares that fit either.
Vec2 MouseToScreen(SDL_Window& window, int x, int y) {
    Size points;
    SDL_GetWindowSize(&window, &points.x, &points.y);
    return ToScreen(static_cast<float>(x) / points.x, static_cast<float>(y) / points.y);
}

void HandleKey(const SDL_KeyboardEvent& event) {
    for (const auto& [scancode, key] : KeyMap) {
        if (scancode != event.keysym.scancode) continue;
        // Only deleting repeats.
        if (event.repeat && key == Key::Backspace) Input::PostKey(key, false);
        // A repeated Backspace has just been posted as released, so this press counts as a new
        // one. For other keys a repeat posts the state they already have, which changes nothing.
        Input::PostKey(key, event.state == SDL_PRESSED);
    }
}

void HandleFinger(const SDL_TouchFingerEvent& event, Touch::Phase phase) {
    Input::PostTouch(static_cast<int>(event.fingerId), phase, ToScreen(event.x, event.y));
}

void HandleMouseButton(const SDL_MouseButtonEvent& event, SDL_Window& window) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const auto phase = event.state == SDL_PRESSED ? Touch::Phase::Began : Touch::Phase::Ended;
    Input::PostTouch(MouseTouchId, phase, MouseToScreen(window, event.x, event.y));
}

// Losing the focus alone does not put the game in the background. Several events bring it back, as
// systems differ in which they send.
void HandleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) Application::SetInBackground(true);
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
        event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Application::SetInBackground(false);
    }
}

}  // namespace

void SystemEvents::OpenDevices() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    // Stops at the first accelerometer that opens; one that fails to open leaves the pointer null
    // and the search goes on.
    for (int i = 0; i < SDL_NumSensors() && !accelerometer; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer = SDL_SensorOpen(i);
    }
}

void SystemEvents::Poll(SDL_Window& window) {
    // Drained to the end, so that no event lags behind by a frame for each one waiting.
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, window);
    if (!Application::inBackground()) ReadTilt();
}

void SystemEvents::Handle(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();  // SIGINT and SIGTERM arrive as this too
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return Application::SetInBackground(true);
        case SDL_APP_DIDENTERFOREGROUND: return Application::SetInBackground(false);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::PostText(event.text.text);
        case SDL_FINGERDOWN: return HandleFinger(event.tfinger, Touch::Phase::Began);
        case SDL_FINGERMOTION: return HandleFinger(event.tfinger, Touch::Phase::Moved);
        case SDL_FINGERUP: return HandleFinger(event.tfinger, Touch::Phase::Ended);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button, window);
        case SDL_MOUSEMOTION:
            return Input::PostTouch(MouseTouchId, Touch::Phase::Moved,
                                    MouseToScreen(window, event.motion.x, event.motion.y));
        // The precise value keeps the parts of a notch that trackpads and fine wheels report.
        case SDL_MOUSEWHEEL: return Input::PostWheel(event.wheel.preciseY);
        case SDL_CONTROLLERDEVICEADDED:
            // The first gamepad stays in use while it is attached; another takes over only when it
            // is added after that one has gone.
            if (!gamepad || !SDL_GameControllerGetAttached(gamepad))
                gamepad = SDL_GameControllerOpen(event.cdevice.which);
            return;
    }
}

// Posts the best source there is: the accelerometer, then the stick, then nothing, which leaves
// the tilt to the steering keys. Posting the nothing matters, as the last device value would
// otherwise stay in force.
void SystemEvents::ReadTilt() {
    float acceleration[3];
    if (accelerometer && SDL_SensorGetData(accelerometer, acceleration, 3) == 0) {
        // The sensor's axes are those of an upright phone; the game is played on its side.
        const float side = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -1 : 1;
        // In units of gravity: 4.9 m/s² along the phone's long side is a tilt of about 0.5.
        // Shaking can go past 1 g, hence the clamp.
        return Input::PostTilt(std::clamp(side * acceleration[1] / SDL_STANDARD_GRAVITY, -1.f, 1.f));
    }
    // The axis runs from -32768 to 32767, so 8192 is a tilt of 0.25, while 3000, about 0.09, falls
    // in the dead zone.
    const float stick = gamepad ? SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTX) / 32768.f : 0;
    Input::PostTilt(std::abs(stick) > StickDeadZone ? std::optional{stick} : std::nullopt);
}

void SystemEvents::Rumble(float seconds, float strength) {
    // Clamped before the cast, since a value outside the 16-bit range would not convert. A
    // strength of 0.7 becomes 45874, for both motors.
    const auto power = static_cast<Uint16>(Clamp01(strength) * 0xFFFF);
    if (gamepad) SDL_GameControllerRumble(gamepad, power, power, static_cast<Uint32>(seconds * 1000));
}

}  // namespace nm
