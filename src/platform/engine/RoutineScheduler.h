#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace engine {

class Component;
class Time;

// Runs the world's timed routines and delayed invocations. A routine belongs
// to a component and ends with it; a delayed invocation is dropped when its
// component is gone.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, const Component* owner);
    // Stops a routine; a no-op for one that already ended. A routine may stop
    // itself: it is not resumed again.
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    // Calls `call` once after `delay` seconds of game time (at the earliest in
    // the next frame) unless `owner` is destroyed first.
    void Invoke(ComponentRef<Component> owner, double delay, std::function<void()> call);

    // Frame phase: resumes routines waiting for a frame or for their time, and
    // runs the due invocations.
    void RunFrame();
    // Physics phase: resumes routines waiting for a physics step.
    void RunPhysicsStep();

    const Time& GetTime() const { return time_; }

private:
    struct Entry {
        uint64_t id;
        Routine::Handle handle;
        const Component* owner;
        bool stopped = false;
    };
    struct Invocation {
        ComponentRef<Component> owner;
        double due;
        uint64_t sinceFrame;
        std::function<void()> call;
    };

    // Whether the wait is over in the frame phase, and in the physics phase.
    bool ReadyInFrame(const RoutineWait& wait) const;
    bool ReadyInPhysicsStep(const RoutineWait& wait) const;
    void Resume(size_t index);
    // Erases the entries of routines that ended or were stopped, if any did.
    void Sweep();

    const Time& time_;
    std::vector<Entry> entries_;
    std::vector<Invocation> invocations_;
    uint64_t nextId_ = 1;
    int running_ = 0;  // depth of resumes in progress, to defer erasing
    // Some entry ended or was stopped since the last sweep.
    bool ended_ = false;
};

}  // namespace engine
