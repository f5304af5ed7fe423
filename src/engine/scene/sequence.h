#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

namespace nm {

struct SequenceRun;

// What a suspended sequence waits for. Made by the functions below, and awaited.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, Condition, Step, EndOfFrame };

    Kind kind = Kind::Frame;
    double until = 0;
    std::function<bool()> condition = nullptr;
};

Wait NextFrame();
// Scaled time, which stands still while the game is paused.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
// Asks at once, then every frame.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitFixedUpdate();
Wait WaitEndOfFrame();

// Work spread over frames: a coroutine that awaits the waits above, or another Sequence. It does nothing until it
// is awaited or handed to Component::StartSequence. Write one as a member function with by-value parameters, never
// as a capturing lambda, whose captures die at the first suspension.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Hands control to another coroutine, or back to the engine.
    struct Transfer {
        std::coroutine_handle<> next;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return next; }
        void await_resume() const noexcept {}
    };

    struct Suspension {
        bool ready;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        promise_type() = default;
        // A member function's sequence is never resumed after its object is gone, whoever runs it.
        template <class Self, class... Args>
        promise_type(Self& self, Args&...) {
            if constexpr (std::is_base_of_v<Referable, std::remove_cvref_t<Self>>) selfId = self.refId();
        }

        Sequence get_return_object() { return Sequence{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Transfer final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception() { throw; }

        Suspension await_transform(const Wait& wait);
        Transfer await_transform(const Sequence& inner);

        SequenceRun* run = nullptr;
        Handle caller;
        RefId selfId;
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Sequence() {
        if (handle) handle.destroy();
    }

    explicit operator bool() const { return handle != nullptr; }

private:
    friend struct SequenceRun;
    explicit Sequence(Handle handle) : handle(handle) {}

    Handle handle;
};

// A sequence that was started. Harmless once it has ended.
class RunningSequence {
public:
    RunningSequence() = default;
    explicit RunningSequence(RefId id) : id(id) {}

    bool running() const;
    // Stopped from inside, a sequence goes on to its next wait and ends there.
    void Stop();

private:
    RefId id;
};

}  // namespace nm
