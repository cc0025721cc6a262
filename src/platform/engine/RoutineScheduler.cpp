/*
 * Runs coroutines and delayed calls in two passes, one per frame and one per physics step. A
 * co_await leaves a RoutineWait in the coroutine's promise, and the passes compare it with the
 * world's time to decide whether to resume. The entries own the coroutine frames. Resumed code can
 * call back into Start, Stop and StopAllOf, so stopping first only marks an entry, and Sweep
 * destroys frames once no resume is in progress.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/PausableClock.h"
#include "platform/engine/Time.h"

namespace engine {

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    const Time& t = p.scheduler->GetTime();
    p.wait = {RoutineWait::Kind::Seconds, t.SinceStart() + seconds, t.FrameCount(), 0};
}

void WaitForClockSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    // The end is in the clock's own time: a wait of 2 begun at clock time 5 ends at 7, however
    // long the clock is paused in between.
    p.wait = {RoutineWait::Kind::ClockSeconds, clock.Now() + seconds, p.scheduler->GetTime().FrameCount(), 0, &clock};
}

void WaitForNextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = {RoutineWait::Kind::Frame, 0, p.scheduler->GetTime().FrameCount(), 0};
}

void WaitForPhysicsStep::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    // For this kind sinceFrame holds a physics step count, which ReadyInPhysicsStep compares with
    // the same counter.
    p.wait = {RoutineWait::Kind::PhysicsStep, 0, p.scheduler->GetTime().PhysicsStepCount(), 0};
}

// Id 0 names no routine, so the caller goes on without suspending. The id of an ended routine does
// suspend, until RunFrame next looks at the wait.
bool WaitForRoutine::await_ready() const noexcept { return other.id == 0; }

void WaitForRoutine::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = {RoutineWait::Kind::Routine, 0, p.scheduler->GetTime().FrameCount(), other.id};
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) e.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    h.promise().scheduler = this;
    const uint64_t id = nextId_++;
    entries_.push_back({id, h, owner});
    // Set before the first resume, because the routine may get its owner disabled while it runs,
    // and StopAllOf looks for routines only when this flag is set.
    if (owner) owner->mayHaveRoutines_ = true;
    // The routine runs up to its first wait before Start returns. If it has no wait, the returned
    // handle already names an ended routine.
    Resume(entries_.size() - 1);
    Sweep();
    return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    bool any = false;
    for (auto& e : entries_)
        if (e.id == handle.id && !e.stopped) any = e.stopped = true;
    if (!any) return;
    ended_ = true;
    Sweep();
}

// Called for every component that is disabled or destroyed, so it looks
// only when the owner may have a routine and sweeps only when it stopped one.
void RoutineScheduler::StopAllOf(const Component* owner) {
    if (!owner || !owner->mayHaveRoutines_) return;
    owner->mayHaveRoutines_ = false;  // none of its routines runs after this
    bool any = false;
    for (auto& e : entries_)
        if (e.owner == owner && !e.stopped) any = e.stopped = true;
    if (!any) return;
    ended_ = true;
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    // An id without an entry counts as not running, which is how handles of swept routines keep
    // giving the right answer.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped && !e.handle.done(); });
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped && !e.handle.done(); }));
}

void RoutineScheduler::Invoke(ComponentRef<Component> owner, double delay, std::function<void()> call) {
    invocations_.push_back({owner, time_.SinceStart() + delay, time_.FrameCount(), std::move(call)});
}

// Asked of every waiting routine in every frame: inline in the passes.
inline bool RoutineScheduler::ReadyInFrame(const RoutineWait& wait) const {
    switch (wait.kind) {
        case RoutineWait::Kind::Nothing: return true;
        case RoutineWait::Kind::Frame: return time_.FrameCount() > wait.sinceFrame;
        case RoutineWait::Kind::Seconds:
            // The frame check makes even a wait of 0 last until the next frame. The 1e-9 absorbs
            // rounding: 0.2 + 0.1 is stored as slightly more than 0.3, yet time 0.3 must end that
            // wait.
            return time_.FrameCount() > wait.sinceFrame && time_.SinceStart() + 1e-9 >= wait.until;
        case RoutineWait::Kind::ClockSeconds:
            return time_.FrameCount() > wait.sinceFrame && !wait.clock->Paused() &&
                   wait.clock->Now() + 1e-9 >= wait.until;
        case RoutineWait::Kind::PhysicsStep: return false;
        // If the other routine ended earlier in this same pass, the waiter resumes in this frame;
        // if it comes later in the list, the waiter resumes in the next.
        case RoutineWait::Kind::Routine: return !IsRunning({wait.routineId});
    }
    return false;
}

// Only a wait for a physics step ends in the physics phase.
inline bool RoutineScheduler::ReadyInPhysicsStep(const RoutineWait& wait) const {
    return wait.kind == RoutineWait::Kind::PhysicsStep && time_.PhysicsStepCount() > wait.sinceFrame;
}

void RoutineScheduler::Resume(size_t index) {
    // The handle is copied because the resumed code may start routines, which can move entries_.
    // While running_ is above 0, Sweep destroys nothing, so the handle can still be asked whether
    // it is done.
    Routine::Handle h = entries_[index].handle;
    ++running_;
    h.resume();
    --running_;
    if (h.done()) ended_ = true;
}

void RoutineScheduler::RunFrame() {
    // Routines started during this pass begin their waits in this frame and
    // are not resumed again until the next one.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.stopped || e.handle.done()) continue;
        if (ReadyInFrame(e.handle.promise().wait)) Resume(i);
    }
    // Taken before the loop, so calls queued by a running call are first looked at in the next
    // frame.
    const size_t invocationCount = invocations_.size();
    for (size_t i = 0; i < invocationCount; ++i) {
        Invocation& inv = invocations_[i];
        if (!inv.call) continue;
        if (!inv.owner) {
            inv.call = nullptr;
            continue;
        }
        if (time_.FrameCount() > inv.sinceFrame && time_.SinceStart() + 1e-9 >= inv.due) {
            // Moved out before it runs, because the call may grow invocations_ and move its
            // elements. The emptied slot marks the invocation as finished for the erase below.
            auto call = std::move(inv.call);
            inv.call = nullptr;
            call();  // may append to invocations_, so `inv` is not used after this
        }
    }
    std::erase_if(invocations_, [](const Invocation& inv) { return !inv.call; });
    Sweep();
}

void RoutineScheduler::RunPhysicsStep() {
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.stopped || e.handle.done()) continue;
        if (ReadyInPhysicsStep(e.handle.promise().wait)) Resume(i);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    // During a resume the sweep is put off with ended_ still set, so a later Sweep, such as the
    // one closing each pass, does the work.
    if (running_ > 0 || !ended_) return;
    ended_ = false;
    std::erase_if(entries_, [](Entry& e) {
        if (e.stopped || e.handle.done()) {
            // Finished coroutines need this too: their final suspend keeps the frame alive until
            // it is destroyed.
            e.handle.destroy();
            return true;
        }
        return false;
    });
}

}  // namespace engine
