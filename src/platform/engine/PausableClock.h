#pragma once

#include "platform/engine/Time.h"

namespace engine {

// Game time that stands still while paused: for waits that must not run while
// something holds the game. Now() is the world's time since start less every
// paused span; a routine waits on it with WaitForClockSeconds.
class PausableClock {
public:
    explicit PausableClock(const Time& time) : time_(&time) {}

    double Now() const { return (paused_ ? pausedSince_ : time_->SinceStart()) - pausedTotal_; }
    bool Paused() const { return paused_; }
    // Both are no-ops when the clock is already in that state.
    void Pause() {
        if (paused_) return;
        paused_ = true;
        pausedSince_ = time_->SinceStart();
    }
    void Resume() {
        if (!paused_) return;
        paused_ = false;
        pausedTotal_ += time_->SinceStart() - pausedSince_;
    }

private:
    const Time* time_;
    bool paused_ = false;
    double pausedSince_ = 0;  // world time at which the pause began
    double pausedTotal_ = 0;  // seconds spent paused before the current pause
};

}  // namespace engine
