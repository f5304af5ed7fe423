#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/audio/audio_clip.h"

namespace nm {

// Makes the samples of clips on a thread of its own, so that no frame waits for them.
class ClipWorker {
public:
    void Add(AudioClipPtr clip);
    // Moves a clip that is wanted now to the head of the queue.
    void Hurry(AudioClipPtr clip);

private:
    void Work(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<AudioClipPtr> queue;
    std::jthread thread{[this](std::stop_token stop) { Work(stop); }};  // last, so that it ends first
};

}  // namespace nm
