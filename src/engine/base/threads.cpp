/*
 * Runs work on background threads, with quits that wait only until a deadline. A LeavableThread
 * reports its end through a block it shares with its starter, who joins it if that comes in time
 * and detaches it otherwise. Hand queues jobs for detached helpers, and whichever thread first
 * moves a job out of Waiting, helper or caller, runs it. The queue's mutex guards the jobs and
 * counts; a job's own mutex guards its state.
 */
#include "engine/base/threads.h"

#include <deque>

namespace nm {

// The thread copies the pointer `end`, so it can still report after this object is gone.
LeavableThread::LeavableThread(std::function<void()> body)
    : thread([end = end, body = std::move(body)] {
          body();
          const std::lock_guard lock{end->mutex};
          end->ended = true;
          end->came.notify_all();
      }) {}

LeavableThread::~LeavableThread() {
    if (thread.joinable()) Join(std::chrono::steady_clock::now() + QuitPatience);
}

bool LeavableThread::Join(std::chrono::steady_clock::time_point deadline) {
    if (!thread.joinable()) return hasEnded();
    std::unique_lock lock{end->mutex};
    const bool ended = end->came.wait_until(lock, deadline, [this] { return end->ended; });
    lock.unlock();
    if (ended) {
        thread.join();
    } else {
        // Destroying a std::thread that is still joinable would terminate the process.
        thread.detach();
    }
    return ended;
}

bool LeavableThread::hasEnded() const {
    const std::lock_guard lock{end->mutex};
    return end->ended;
}

namespace Helpers {
namespace {

constexpr int HelperCount = 2;

struct Queue {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::shared_ptr<Job>> jobs;
    int started = 0;
    int working = 0;
};

// Never destroyed: its helpers wait on it until the process ends.
Queue& queue = *new Queue;

void HelpForever() {
    while (true) {
        std::unique_lock lock{queue.mutex};
        queue.wake.wait(lock, [] { return !queue.jobs.empty(); });
        const std::shared_ptr<Job> job = std::move(queue.jobs.front());
        queue.jobs.pop_front();
        // Counted before the lock is let go, or Stop could see nobody working while a job is under
        // way.
        ++queue.working;
        lock.unlock();
        job->TryRun();
        lock.lock();
        --queue.working;
        queue.idle.notify_all();
    }
}

}  // namespace

bool Job::TryRun() {
    {
        const std::lock_guard lock{mutex};
        if (state != State::Waiting) return false;
        state = State::Running;
    }
    Do();
    const std::lock_guard lock{mutex};
    state = State::Done;
    done.notify_all();
    return true;
}

void Job::RunOrWait() {
    // A job run here may still be queued; the helper that takes it later gets false from TryRun
    // and moves on.
    if (TryRun()) return;
    std::unique_lock lock{mutex};
    done.wait(lock, [this] { return state == State::Done; });
}

bool Job::isDone() const {
    const std::lock_guard lock{mutex};
    return state == State::Done;
}

void Hand(std::shared_ptr<Job> job) {
    const std::lock_guard lock{queue.mutex};
    queue.jobs.push_back(std::move(job));
    if (queue.started < HelperCount) {
        ++queue.started;
        std::thread{HelpForever}.detach();
    }
    queue.wake.notify_one();
}

void Stop(Deadline deadline) {
    std::unique_lock lock{queue.mutex};
    // A Task keeps its own share of a dropped job, which stays Waiting, so Get can still run it.
    queue.jobs.clear();
    queue.idle.wait_until(lock, deadline, [] { return queue.working == 0; });
}

}  // namespace Helpers
}  // namespace nm
