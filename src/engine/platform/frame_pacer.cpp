#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace nm {

float FramePacer::AwaitNextFrame(int framesPerSecond) {
    const auto due = lastFrame + std::chrono::nanoseconds{std::nano::den / std::max(framesPerSecond, 1)};
    // A frame that is on time counts as exactly on time, so that the sleep's jitter never reaches the game.
    const auto frame = std::max(due, Clock::now());
    std::this_thread::sleep_until(frame);
    return std::chrono::duration<float>(frame - std::exchange(lastFrame, frame)).count();
}

}  // namespace nm
