/*
 * Feeds one thread from a queue under a mutex, and makes each clip's samples with the lock
 * released so that callers can keep adding.
 */
#include "engine/audio/clip_worker.h"

namespace nm {

void ClipWorker::Add(AudioClipPtr clip) {
    const std::lock_guard lock{mutex};
    queue.push_back(std::move(clip));
    wake.notify_one();
}

void ClipWorker::Hurry(AudioClipPtr clip) {
    const std::lock_guard lock{mutex};
    std::erase(queue, clip);
    queue.push_front(std::move(clip));
    wake.notify_one();
}

void ClipWorker::Work(std::stop_token stop) {
    std::unique_lock lock{mutex};
    // A stop request ends the loop even with clips still queued.
    while (wake.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
        const AudioClipPtr clip = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        clip->samples();
        lock.lock();
    }
}

}  // namespace nm
