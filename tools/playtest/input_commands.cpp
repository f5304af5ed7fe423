/*
 * Turns script commands into posted keys, touches, tilt and text. Each simple command posts once
 * and then steps a frame, so the game can take the input in before the next command runs. A drag
 * spreads its posts over several frames.
 */
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "playtest/commands.h"

namespace nm {
namespace {

// Touches and drags share this one finger, so a drag during a held touch moves that same finger.
constexpr int Finger = 0;
constexpr float DragSeconds = 0.3f;

void PostKey(const Arguments& args) {
    const auto key = ParseKey(args.Word(0));
    if (!key) throw PlaytestFailure{"there is no key " + args.Word(0)};
    if (args.Word(1) != "down" && args.Word(1) != "up") throw PlaytestFailure{"expected down or up"};
    Input::PostKey(*key, args.Word(1) == "down");
}

// Scripts count pixels from the top left, as in a shot.
Vec2 PointAt(const Arguments& args, size_t index) {
    // The engine's y grows upwards, so it is flipped: on a screen 720 high, a script's y of 100
    // becomes 620.
    return {args.Number(index), Screen::size().y - args.Number(index + 1)};
}

// A finger put down at a point and left there, or lifted where it was put.
void PostTouch(const Arguments& args) {
    if (args.Word(2) != "down" && args.Word(2) != "up") throw PlaytestFailure{"expected down or up"};
    Input::PostTouch(Finger, args.Word(2) == "down" ? Touch::Phase::Began : Touch::Phase::Ended, PointAt(args, 0));
}

}  // namespace

void Drag(Playtest& playtest, Vec2 from, Vec2 to, float seconds) {
    Input::PostTouch(Finger, Touch::Phase::Began, from);
    playtest.Step();
    // With frames of 0.02 s, a drag of 0.3 s makes 15 moves, each a fifteenth of the way, and the
    // last lands exactly on `to`. If the time rounds to no frames, the loop and its division are
    // skipped and the finger is simply lifted at `to`.
    const int frames = RoundToInt(seconds / Engine::FrameLength);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::PostTouch(Finger, Touch::Phase::Moved, Lerp(from, to, static_cast<float>(frame) / frames));
        playtest.Step();
    }
    Input::PostTouch(Finger, Touch::Phase::Ended, to);
    playtest.Step();
}

void AddInputCommands(Playtest& playtest) {
    const auto addInput = [&playtest](const std::string& usage, Playtest::Command post) {
        // `post` is captured by value because the command outlives this call, while the Playtest
        // is held by reference.
        playtest.AddCommand(usage, [&playtest, post](const Arguments& args) {
            post(args);
            playtest.Step();
        });
    };
    addInput("key NAME down|up", PostKey);
    addInput("touch X Y down|up", PostTouch);
    addInput("tilt X", [](const Arguments& args) { Input::PostTilt(std::clamp(args.Number(0), -1.f, 1.f)); });
    addInput("type TEXT...", [](const Arguments& args) { Input::PostText(args.Rest(0)); });
    playtest.AddCommand("drag X1 Y1 X2 Y2", [&](const Arguments& args) {
        Drag(playtest, PointAt(args, 0), PointAt(args, 2), DragSeconds);
    });
}

}  // namespace nm
