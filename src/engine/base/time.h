#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/date_time.h"

namespace nm {

// The game's one clock. Times are seconds.
class Time {
public:
    static constexpr float NormalStep = 0.02f;

    // Scaled time since the last frame; inside a physics step, the step's length.
    static float delta();
    static float unscaledDelta();
    // Scaled and unscaled time since the start.
    static double now();
    static double unscaledNow();
    static int64_t frame();

    static float scale();
    static void SetScale(float scale);
    static float fixedDelta();
    static void SetFixedDelta(float seconds);
    // How far the frame lies between the last physics step and the next, 0..1.
    static float stepFraction();

    static DateTime utcNow();
    static DateTime localNow();
    // Moves the wall clock only, as a player does in the device's settings.
    static void ShiftWallClock(TimeSpan span);

private:
    friend class Engine;

    // With a start, the wall clock is virtual: it runs with the frames, and local time is UTC.
    static void Reset(std::optional<DateTime> virtualStart);
    static void BeginFrame(float elapsed);
    // A frame spent in the background: only the wall clock moves.
    static void Sleep(float elapsed);
    // False when no further step is due in this frame.
    static bool BeginStep();
    static void EndStep();
};

}  // namespace nm
