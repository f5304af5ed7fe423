#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// The threads that the game starts, all of them; the graphics driver and the sound library start their own:
// - the file writer (FileWriter): one, from the first write to the end of the process;
// - the shader rehearsal (ShaderRehearsal): three, each with a graphics context, from the first frame drawn as a
//   window's until every kind of draw is compiled;
// - the mipmap thread (MipmapThread): one, with a graphics context, from the first frame drawn as a window's to the
//   quit;
// - the clip worker (ClipWorker): one, as long as the sound system;
// - the helpers (Helpers): two, from their first job to the end of the process;
// - web requests (Web::Get): four at most, while requests wait; the rest wait their turn.
// A quit waits for those with graphics contexts QuitPatience at most: one held in the driver is left behind.
namespace nm {

// How long a quit waits for the game's threads, at most, all of them together.
constexpr std::chrono::seconds QuitPatience{3};
using Deadline = std::chrono::steady_clock::time_point;

// A thread that can be left: whoever started it waits for its end only until a deadline. What it works on must be
// shared with it, not owned by whoever started it, for it may outlive them.
class LeavableThread {
public:
    explicit LeavableThread(std::function<void()> body);
    // Waits at most until QuitPatience has passed.
    ~LeavableThread();
    LeavableThread(LeavableThread&&) = default;
    LeavableThread& operator=(LeavableThread&&) = delete;

    // Waits for its end until the deadline, and says whether it came. One that is still running is left behind.
    bool Join(std::chrono::steady_clock::time_point deadline);
    bool hasEnded() const;

private:
    struct End {
        mutable std::mutex mutex;
        std::condition_variable came;
        bool ended = false;
    };
    std::shared_ptr<End> end = std::make_shared<End>();
    std::thread thread;
};

// A few threads that do jobs handed over from the main thread, in turn: painting large drawings, decoding pictures,
// making the meshes of the car that the garage opens on.
namespace Helpers {

// A job handed to the helpers. For the engine only.
class Job {
public:
    virtual ~Job() = default;
    // Does the job unless another thread has begun it, and says whether it did.
    bool TryRun();
    // Does the job unless another thread has begun it; waits for it if one has.
    void RunOrWait();
    bool isDone() const;

protected:
    virtual void Do() = 0;

private:
    enum class State { Waiting, Running, Done };
    mutable std::mutex mutex;
    std::condition_variable done;
    State state = State::Waiting;
};

void Hand(std::shared_ptr<Job> job);
// As the game quits: the helpers begin no more of the jobs handed over so far, and what they are doing is waited for,
// QuitPatience at most. A job not begun is still done by the thread that asks for its result.
void Stop(Deadline deadline);

// What a job makes. Letting its last copy go never waits for it: the helper that does it keeps what it needs.
template <class T>
class Task {
public:
    Task() = default;

    bool valid() const { return job != nullptr; }
    bool isDone() const { return job && job->isDone(); }
    // Its result, once: a job not yet begun is done here and now, so a frame never waits behind others' jobs. What
    // the job threw is thrown here.
    T Get() {
        job->RunOrWait();
        if (job->error) std::rethrow_exception(job->error);
        T made = *std::move(job->made);
        job = nullptr;
        return made;
    }

    // Hands the making to the helpers.
    static Task Start(std::function<T()> make) {
        Task task;
        task.job = std::make_shared<Making>(std::move(make));
        Hand(task.job);
        return task;
    }

private:
    struct Making : Job {
        explicit Making(std::function<T()> make) : make(std::move(make)) {}
        void Do() override {
            try {
                made = make();
            } catch (...) {
                error = std::current_exception();
            }
            make = nullptr;
        }
        std::function<T()> make;
        std::optional<T> made;
        std::exception_ptr error;
    };
    std::shared_ptr<Making> job;
};

}  // namespace Helpers
}  // namespace nm
