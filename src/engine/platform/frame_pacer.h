#pragma once

#include <chrono>

namespace nm {

// Holds a loop to a frame rate.
class FramePacer {
public:
    // Sleeps until the next frame is due, and returns the seconds since the last one.
    float AwaitNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
};

}  // namespace nm
