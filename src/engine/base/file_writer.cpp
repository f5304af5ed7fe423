#include "engine/base/file_writer.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/dispatch.h"
#include "engine/base/files.h"

namespace nm::FileWriter {
namespace {

struct Job {
    std::string path;
    std::optional<std::string> contents;  // none to take the file away
    std::vector<std::pair<Ref<const Referable>, Outcome>> outcomes;
};

struct Writer {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> waiting;
    bool writing = false;
    bool started = false;  // in this process
};

// Never destroyed: its thread waits on it until the process ends.
Writer* writer = new Writer;

void WriteForever(Writer& self) {
    std::unique_lock lock{self.mutex};
    for (;;) {
        self.changed.wait(lock, [&] { return !self.waiting.empty(); });
        Job job = std::move(self.waiting.front());
        self.waiting.pop_front();
        self.writing = true;
        lock.unlock();

        const std::error_code error =
            job.contents ? Files::WriteAtomically(job.path, *job.contents) : Files::Remove(job.path);
        for (auto& [owner, outcome] : job.outcomes) {
            Dispatch::Post(owner, [outcome = std::move(outcome), error] { outcome(error); });
        }

        lock.lock();
        self.writing = false;
        self.changed.notify_all();
    }
}

// A forked child has no writer thread, only a copy of the queue, which it writes with a thread of its own. The lock is
// held across the fork so that the copy is never caught halfway through a change.
void HoldAcrossFork() {
    pthread_atfork([] { writer->mutex.lock(); }, [] { writer->mutex.unlock(); },
                   [] {
                       Writer* parents = std::exchange(writer, new Writer);
                       writer->waiting = std::move(parents->waiting);
                   });
}

// Under the lock.
void StartOnce() {
    if (!std::exchange(writer->started, true)) std::thread{WriteForever, std::ref(*writer)}.detach();
}

void HandOver(std::string path, std::optional<std::string> contents, const Referable* owner, Outcome outcome) {
    static std::once_flag registered;
    std::call_once(registered, HoldAcrossFork);

    const std::lock_guard lock{writer->mutex};
    StartOnce();
    const auto older = std::ranges::find(writer->waiting, path, &Job::path);
    Job& job = older != writer->waiting.end() ? *older : writer->waiting.emplace_back(Job{std::move(path)});
    job.contents = std::move(contents);
    if (outcome) job.outcomes.emplace_back(owner, std::move(outcome));
    writer->changed.notify_all();
}

}  // namespace

void Write(std::string path, std::string contents, const Referable& owner, Outcome outcome) {
    HandOver(std::move(path), std::move(contents), &owner, std::move(outcome));
}

void Remove(std::string path, const Referable& owner, Outcome outcome) {
    HandOver(std::move(path), std::nullopt, &owner, std::move(outcome));
}

void AwaitAll() {
    std::unique_lock lock{writer->mutex};
    if (!writer->waiting.empty()) StartOnce();
    writer->changed.wait(lock, [] { return writer->waiting.empty() && !writer->writing; });
}

}  // namespace nm::FileWriter
