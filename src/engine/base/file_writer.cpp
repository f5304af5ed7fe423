#include "engine/base/file_writer.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/base/dispatch.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace nm::FileWriter {
namespace {

using Clock = std::chrono::steady_clock;

enum class Kind { Replace, Remove, Append };

// Replacing and removing take each other's place; appends add up.
bool TakesPlaceOf(Kind newer, Kind older) {
    return (newer == Kind::Append) == (older == Kind::Append);
}

struct Told {
    Ref<const Referable> owner;
    Outcome outcome;
    bool failed = false;  // it has heard of a failure, and waits to hear of the success
};

struct Job {
    std::string path;
    Kind kind = Kind::Replace;
    std::string contents;
    std::size_t rotateAt = SIZE_MAX;
    std::vector<std::size_t> pieceEnds;  // of an append, where each piece handed over ends
    std::vector<Told> outcomes;
    int failures = 0;       // in a row
    Clock::time_point due;  // not tried before
    bool busy = false;
};

struct Writer {
    std::mutex mutex;
    std::condition_variable changed;
    std::list<Job> waiting;  // in the order handed over; a job of a file waits for those of it ahead
    Clock::time_point busySince;
    bool started = false;  // in this process
};

// Never destroyed: its thread waits on it until the process ends.
Writer* writer = new Writer;

bool IsBusy(const Writer& self) {
    return std::ranges::any_of(self.waiting, &Job::busy);
}

// Under the lock. Whether no job of the same file stands ahead of it.
bool IsFirstOfItsFile(const Writer& self, const Job& job) {
    for (const Job& other : self.waiting) {
        if (&other == &job) return true;
        if (other.path == job.path) return false;
    }
    return true;
}

// Under the lock: the first job that may be written now, or the time when one may be.
std::list<Job>::iterator NextDue(Writer& self, Clock::time_point now, Clock::time_point& nextTime) {
    nextTime = Clock::time_point::max();
    for (auto job = self.waiting.begin(); job != self.waiting.end(); ++job) {
        if (job->busy || !IsFirstOfItsFile(self, *job)) continue;
        if (job->due <= now) return job;
        nextTime = std::min(nextTime, job->due);
    }
    return self.waiting.end();
}

bool HasDue(Writer& self) {
    Clock::time_point ignored;
    return NextDue(self, Clock::now(), ignored) != self.waiting.end();
}

void Rotate(const std::string& path) {
    if (const auto error = Files::Rename(path, path + ".1"))
        Log::Warning("Cannot start a new {}: {}", path, error.message());
}

// Appends the pieces, starting a new file between two of them where the first would grow past its limit. `done` is
// how much went in, when one fails.
std::error_code AppendRotating(const Job& job, std::size_t& done) {
    const std::string_view contents = job.contents;
    std::size_t size = Files::SizeOf(job.path), end = 0;
    const auto appendUpTo = [&](std::size_t until) {
        const std::error_code error =
            until > done ? Files::Append(job.path, contents.substr(done, until - done)) : std::error_code{};
        if (!error) done = until;
        return error;
    };
    for (const std::size_t pieceEnd : job.pieceEnds) {
        const std::size_t inFile = size + (end - done);
        if (inFile > 0 && inFile + (pieceEnd - end) > job.rotateAt) {
            if (const auto error = appendUpTo(end)) return error;
            Rotate(job.path);
            size = 0;
        }
        end = pieceEnd;
    }
    return appendUpTo(contents.size());
}

std::error_code Attempt(const Job& job, std::size_t& appended) {
    switch (job.kind) {
        case Kind::Replace: return Files::WriteAtomically(job.path, job.contents);
        case Kind::Remove: return Files::Remove(job.path);
        case Kind::Append: return AppendRotating(job, appended);
    }
    return {};
}

// Under the lock: what an append that failed part of the way did put in is not appended again.
void KeepWhatIsLeft(Job& job, std::size_t appended) {
    if (appended == 0) return;
    job.contents.erase(0, appended);
    std::vector<std::size_t> left;
    for (const std::size_t end : job.pieceEnds) {
        if (end > appended) left.push_back(end - appended);
    }
    job.pieceEnds = std::move(left);
}

void Tell(std::vector<Told>& outcomes, std::error_code error) {
    for (Told& told : outcomes) {
        if (error && std::exchange(told.failed, true)) continue;
        Dispatch::Post(told.owner, [outcome = told.outcome, error] { outcome(error); });
    }
}

// Under the lock. A failed job hands its turn, its outcomes and what it did not append to the next copy of its file,
// or waits for its turn again itself.
void PutBack(Writer& self, std::list<Job>::iterator job) {
    const int failures = job->failures + 1;
    const Clock::time_point due = Clock::now() + RetryDelay(failures);
    const auto next =
        std::find_if(std::next(job), self.waiting.end(), [&](const Job& other) { return other.path == job->path; });
    if (next != self.waiting.end() && TakesPlaceOf(next->kind, job->kind)) {
        if (job->kind == Kind::Append) {
            for (std::size_t& end : next->pieceEnds) end += job->contents.size();
            next->pieceEnds.insert(next->pieceEnds.begin(), job->pieceEnds.begin(), job->pieceEnds.end());
            next->contents.insert(0, job->contents);
        }
        next->outcomes.insert(next->outcomes.begin(), std::make_move_iterator(job->outcomes.begin()),
                              std::make_move_iterator(job->outcomes.end()));
        next->failures = failures;
        next->due = due;
        self.waiting.erase(job);
        return;
    }
    job->failures = failures;
    job->due = due;
    job->busy = false;
}

void WriteForever(Writer& self) {
    std::unique_lock lock{self.mutex};
    for (;;) {
        Clock::time_point nextTime;
        const auto job = NextDue(self, Clock::now(), nextTime);
        if (job == self.waiting.end()) {
            if (nextTime == Clock::time_point::max()) {
                self.changed.wait(lock);
            } else {
                self.changed.wait_until(lock, nextTime);
            }
            continue;
        }
        job->busy = true;
        self.busySince = Clock::now();
        // A wait with patience times the write from here.
        self.changed.notify_all();
        lock.unlock();

        // A job that has begun is changed by no other thread.
        std::size_t appended = 0;
        const std::error_code error = Attempt(*job, appended);

        lock.lock();
        Tell(job->outcomes, error);
        if (error) {
            KeepWhatIsLeft(*job, appended);
            if (job->failures > 0) Log::Info("Still cannot write {}: {}", job->path, error.message());
            PutBack(self, job);
        } else {
            self.waiting.erase(job);
        }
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
                       for (Job& job : writer->waiting) job.busy = false;
                   });
}

// Under the lock.
void StartOnce() {
    if (!std::exchange(writer->started, true)) std::thread{WriteForever, std::ref(*writer)}.detach();
}

void HandOver(Job handed, const Referable& owner, Outcome outcome) {
    static std::once_flag registered;
    std::call_once(registered, HoldAcrossFork);

    const std::lock_guard lock{writer->mutex};
    StartOnce();
    // The last job of the file, if it has not begun and may take the new copy.
    Job* last = nullptr;
    for (Job& job : writer->waiting) {
        if (job.path == handed.path) last = &job;
    }
    if (last && (last->busy || !TakesPlaceOf(handed.kind, last->kind))) last = nullptr;
    Job& job = last ? *last : writer->waiting.emplace_back(Job{handed.path});
    if (handed.kind == Kind::Append) {
        job.contents += handed.contents;
        job.pieceEnds.push_back(job.contents.size());
    } else {
        job.contents = std::move(handed.contents);
    }
    job.kind = handed.kind;
    job.rotateAt = handed.rotateAt;
    if (outcome) job.outcomes.push_back({&owner, std::move(outcome)});
    writer->changed.notify_all();
}

}  // namespace

Milliseconds RetryDelay(int failures) {
    constexpr Milliseconds First{1000}, Longest{30'000};
    if (failures <= 0) return {};
    return std::min(First * (1 << std::min(failures - 1, 5)), Longest);
}

void Write(std::string path, std::string contents, const Referable& owner, Outcome outcome) {
    HandOver({std::move(path), Kind::Replace, std::move(contents)}, owner, std::move(outcome));
}

void Remove(std::string path, const Referable& owner, Outcome outcome) {
    HandOver({std::move(path), Kind::Remove}, owner, std::move(outcome));
}

void Append(std::string path, std::string contents, const Referable& owner, Outcome outcome, std::size_t rotateAt) {
    HandOver({std::move(path), Kind::Append, std::move(contents), rotateAt}, owner, std::move(outcome));
}

void RetryNow() {
    const std::lock_guard lock{writer->mutex};
    for (Job& job : writer->waiting) job.due = {};
    if (!writer->waiting.empty()) StartOnce();
    writer->changed.notify_all();
}

void AwaitAll(Milliseconds patience) {
    std::unique_lock lock{writer->mutex};
    if (!writer->waiting.empty()) StartOnce();
    const bool endless = patience == Milliseconds::max();  // which no clock's sum can hold
    const auto settled = [&] {
        if (IsBusy(*writer)) return !endless && Clock::now() - writer->busySince >= patience;
        return !HasDue(*writer);
    };
    // A wait for a write that sticks ends when its patience does.
    while (!settled()) {
        if (endless || !IsBusy(*writer)) {
            writer->changed.wait(lock);
        } else {
            writer->changed.wait_until(lock, writer->busySince + patience);
        }
    }
}

std::vector<std::string> Finish(Milliseconds limit, const std::function<void(Milliseconds waited)>& whileWaiting) {
    constexpr Milliseconds Beat{40};
    RetryNow();
    const Clock::time_point start = Clock::now();
    std::unique_lock lock{writer->mutex};
    for (;;) {
        const auto waited = std::chrono::duration_cast<Milliseconds>(Clock::now() - start);
        if ((!IsBusy(*writer) && !HasDue(*writer)) || waited >= limit) break;
        writer->changed.wait_for(lock, std::min(Beat, limit - waited));
        lock.unlock();
        if (whileWaiting) whileWaiting(std::chrono::duration_cast<Milliseconds>(Clock::now() - start));
        lock.lock();
    }
    std::vector<std::string> left;
    for (auto job = writer->waiting.begin(); job != writer->waiting.end();) {
        if (std::ranges::find(left, job->path) == left.end()) left.push_back(job->path);
        job = job->busy ? std::next(job) : writer->waiting.erase(job);
    }
    // What stuck may still come; its outcomes are for a game that has gone.
    for (Job& job : writer->waiting) job.outcomes.clear();
    return left;
}

}  // namespace nm::FileWriter
