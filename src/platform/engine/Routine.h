#pragma once

#include "platform/engine/Coroutine.h"

#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class PausableClock;
class RoutineScheduler;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Nothing, Seconds, Frame, PhysicsStep, Routine, ClockSeconds };
    Kind kind = Kind::Nothing;
    double until = 0;                      // game time in seconds, for Kind::Seconds (clock time for ClockSeconds)
    uint64_t sinceFrame = 0;               // the frame in which the wait began
    uint64_t routineId = 0;                // for Kind::Routine
    const PausableClock* clock = nullptr;  // for Kind::ClockSeconds
};

// A timed routine: a C++20 coroutine run by the world's scheduler across
// frames. Write it as a member function returning Routine and co_await one of
// WaitForSeconds, WaitForNextFrame, WaitForPhysicsStep or WaitForRoutine.
// It starts on Component::StartRoutine and runs up to its first wait at once.
class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        RoutineWait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Names a started routine; 0 is none. Stays valid (and reports not running)
// after the routine has ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Suspends for this many seconds of game time (at least until the next frame).
struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Suspends for this many seconds of a pausable clock: the wait stands still
// while the clock is paused and never ends during a pause, not even a wait of
// 0 (which otherwise ends in the next frame, as WaitForSeconds{0}). The clock
// must outlive the wait.
struct WaitForClockSeconds {
    const PausableClock& clock;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Suspends until the next frame.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Suspends until after the next fixed physics step.
struct WaitForPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Suspends until the other routine has ended or was stopped.
struct WaitForRoutine {
    RoutineHandle other;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
