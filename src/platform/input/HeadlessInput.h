#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/Input.h"

namespace engine {

// Input for runs without a window: pointer events scheduled by frame number
// (World time's FrameCount, 1 for the first frame), given in code or as a
// script. An event is queued at the start of its frame, so it is seen in
// that frame unless the one-change-per-frame rule of Input holds it back.
//
// Script: one event a line, '#' starts a comment:
//   FRAME ACTION X Y [world] [finger N]
// ACTION is press, move, release, touch-down, touch-move, touch-up or
// touch-cancel; X Y are screen pixels (origin bottom-left), or world units
// with "world" (converted through the main camera when the event is queued).
// A key press is written FRAME key NAME, with SDL's key name (Left, Return,
// Escape, H, F11, ...).
class HeadlessInput : public Input {
public:
    struct ScriptedEvent {
        uint64_t frame = 0;
        PointerEvent event;
        bool worldPosition = false;
    };

    void Schedule(uint64_t frame, const PointerEvent& event, bool worldPosition = false);
    // A key press (SDL's key name) at the start of `frame`.
    void ScheduleKey(uint64_t frame, std::string name);
    // Returns one message per bad line ("line 3: ..."); schedules nothing
    // unless the whole script is good. Positions must be finite numbers.
    std::vector<std::string> LoadScript(std::string_view text);
    size_t PendingCount() const { return scheduled_.size() - next_; }

    void BeginFrame(World& world) override;

private:
    // Puts the pending events in order (by frame, then in the order given)
    // when some were scheduled out of order: one stable sort per batch, so
    // scheduling n events costs n log n at most, however they come.
    void Order();

    // Pending from next_ on; the ones before it were delivered and are
    // dropped once they make up half of the list.
    std::vector<ScriptedEvent> scheduled_;
    std::vector<std::pair<uint64_t, std::string>> scheduledKeys_;  // by frame, then as given
    size_t next_ = 0;
    bool ordered_ = true;
};

}  // namespace engine
