/*
 * Turns posted events into a picture of the input that stays the same for a whole frame. Posting
 * only queues a function; the start of a frame clears what belonged to the last one, then runs the
 * queue from the front. An event that answers false stays there and holds back all behind it until
 * the next frame, which keeps the order. The queries read the resulting state.
 */
#include "engine/platform/input.h"

#include <SDL_keyboard.h>

#include <array>
#include <bitset>
#include <deque>
#include <functional>

#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"

namespace nm {
namespace {

constexpr size_t KeyCount = static_cast<size_t>(Key::Count);
// In the order of the enum, since a name's index is cast to its key.
constexpr std::array<std::string_view, KeyCount> KeyNames{
    "left", "right", "up", "down", "a", "d", "w", "s", "space", "shift", "c", "p", "escape", "enter", "backspace"};
// From rest to a full tilt of 1 takes an eighth of a second.
constexpr float KeyTiltPerSecond = 8;

struct State {
    // Each answers false if it has to wait for the next frame.
    std::deque<std::function<bool()>> events;
    std::bitset<KeyCount> held;
    // The keys as the last frame left them; a difference from the held ones is a press or a
    // release.
    std::bitset<KeyCount> heldBefore;
    std::vector<Touch> touches;
    Vec2 pointer{0};
    float wheel = 0;
    std::string typedText;
    std::optional<float> deviceTilt;
    float keyTilt = 0;
} state;

// A key changes at most once a frame. If a press and a release are both queued, the press sets it
// held, the release sees that it differs from the last frame and waits. Repeating the present
// state passes without effect.
bool ApplyKey(size_t key, bool down) {
    if (state.held[key] != down && state.held[key] != state.heldBefore[key]) return false;
    state.held[key] = down;
    return true;
}

// Moves within a frame merge: from x = 10 to 13 and then 17, the delta grows from 3 to 7. A touch
// that began or was lifted in this frame takes nothing more until the next, so that each of those
// phases is seen for a frame.
bool ApplyTouch(int id, Touch::Phase phase, Vec2 position) {
    const auto touch = std::ranges::find(state.touches, id, &Touch::id);
    if (touch == state.touches.end()) {
        if (phase == Touch::Phase::Began) state.touches.push_back({id, phase, position});
    } else if (touch->lifted() || touch->phase == Touch::Phase::Began) {
        return false;
    } else {
        *touch = {id, phase, position, touch->delta + position - touch->position};
    }
    state.pointer = position;
    return true;
}

template <class Change>
void PostChange(Change change) {
    state.events.emplace_back([change] {
        change();
        return true;
    });
}

float AxisOf(Key less, Key otherLess, Key more, Key otherMore) {
    using Input::Held;
    // Opposite keys held together cancel out to 0.
    return static_cast<float>((Held(more) || Held(otherMore)) - (Held(less) || Held(otherLess)));
}

}  // namespace

std::optional<Key> ParseKey(std::string_view name) {
    const std::string lower = ToLower(name);
    if (lower == "esc") return Key::Escape;
    const auto found = std::ranges::find(KeyNames, lower);
    if (found == KeyNames.end()) return std::nullopt;
    return static_cast<Key>(found - KeyNames.begin());
}

namespace Input {

bool Held(Key key) {
    return state.held[static_cast<size_t>(key)];
}

bool Pressed(Key key) {
    return Held(key) && !state.heldBefore[static_cast<size_t>(key)];
}

bool Released(Key key) {
    return !Held(key) && state.heldBefore[static_cast<size_t>(key)];
}

float horizontal() {
    return AxisOf(Key::Left, Key::A, Key::Right, Key::D);
}

float vertical() {
    return AxisOf(Key::Down, Key::S, Key::Up, Key::W);
}

float tilt() {
    return state.deviceTilt.value_or(state.keyTilt);
}

const std::vector<Touch>& touches() {
    return state.touches;
}

Vec2 pointer() {
    return state.pointer;
}

float wheel() {
    return state.wheel;
}

const std::string& typedText() {
    return state.typedText;
}

void SetTyping(bool typing) {
    if (Application::headless()) return;
    if (typing) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void PostKey(Key key, bool down) {
    state.events.emplace_back([=] { return ApplyKey(static_cast<size_t>(key), down); });
}

void PostTouch(int id, Touch::Phase phase, Vec2 position) {
    state.events.emplace_back([=] { return ApplyTouch(id, phase, position); });
}

void PostWheel(float notches) {
    PostChange([=] { state.wheel += notches; });
}

void PostText(std::string text) {
    PostChange([=] { state.typedText += text; });
}

void PostTilt(std::optional<float> tilt) {
    PostChange([=] { state.deviceTilt = tilt; });
}

void ReleaseAll() {
    // Events still waiting are dropped, or a queued press could follow the releases.
    state.events.clear();
    // Releasing a key that is not held changes nothing, so all can be posted.
    for (size_t key = 0; key < KeyCount; ++key) PostKey(static_cast<Key>(key), false);
    for (const Touch& touch : state.touches) PostTouch(touch.id, Touch::Phase::Canceled, touch.position);
}

void Reset() {
    state = {};
}

void BeginFrame() {
    // This must come before the events run, or no press or release would show.
    state.heldBefore = state.held;
    state.wheel = 0;
    state.typedText.clear();
    // Lifted touches were listed for their one frame. The rest start over as stationary with no
    // delta, until an event moves them.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.lifted(); });
    for (Touch& touch : state.touches) touch = {touch.id, Touch::Phase::Stationary, touch.position};

    while (!state.events.empty() && state.events.front()()) state.events.pop_front();
    // Comes after the events, so that a key pressed in this frame already steers.
    state.keyTilt = MoveTowards(state.keyTilt, horizontal(), KeyTiltPerSecond * Time::unscaledDelta());
}

}  // namespace Input
}  // namespace nm
