#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace nm {

enum class Key { Left, Right, Up, Down, A, D, W, S, Space, Shift, C, P, Escape, Enter, Backspace, Count };

// By its name above, in either case; "Esc" too.
std::optional<Key> ParseKey(std::string_view name);

// A finger, or the mouse while its button is held. Positions are screen pixels, Y up.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};
    Vec2 delta{0};

    bool lifted() const { return phase == Phase::Ended || phase == Phase::Canceled; }
};

// What the player is doing in this frame.
namespace Input {

bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);
// The arrows or WASD: -1, 0 or 1.
float horizontal();
float vertical();
// -1 (left) to 1: the accelerometer, or else a gamepad's stick, or else the steering keys, eased in and out.
float tilt();

// A lifted touch is listed for one last frame.
const std::vector<Touch>& touches();
// Where the mouse is, or the last finger was.
Vec2 pointer();
// Notches of the mouse wheel, which stands in for a pinch; positive spreads the fingers.
float wheel();
// UTF-8.
const std::string& typedText();
// Shows or hides a phone's keyboard.
void SetTyping(bool typing);

// Events, from the window or from a playtest. They take effect with the next frame, in order; a press and its
// release never fall into the same frame.
void PostKey(Key key, bool down);
// A move of a touch that has not begun only moves the pointer: the mouse hovering.
void PostTouch(int id, Touch::Phase phase, Vec2 position);
void PostWheel(float notches);
void PostText(std::string text);
// Nothing hands the tilt back to the steering keys.
void PostTilt(std::optional<float> tilt);
// Lifts every key and finger, as when the window loses the focus.
void ReleaseAll();

// For the engine.
void Reset();
void BeginFrame();

}  // namespace Input
}  // namespace nm
