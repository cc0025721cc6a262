#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/World.h"
#include "platform/input/PointerEvent.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

// The pointer and touches as the game reads them, one state per frame: the
// primary button went down, is held, or went up this frame, with the
// pointer's screen position; the touches present and their phases.
//
// Backends queue PointerEvents as they arrive; at the start of every frame
// the queue is applied in order up to the first event that would change the
// button (or the same touch) a second time, which waits for the next frame.
// So a press and its release never fall into one frame and every press is
// seen. The first touch also drives the primary pointer (press, move,
// release); a cancelled touch releases the pointer without an up and shows
// the Canceled phase for that frame, and ended or cancelled touches are gone
// the frame after.
class Input {
public:
    virtual ~Input() = default;

    // The world's input; a HeadlessInput with nothing scheduled on first use.
    // Inline: every button and key shortcut asks at every frame.
    static Input& Of(World& world) {
        if (Input* existing = world.Service<Input>()) return *existing;
        return InstallHeadless(world);
    }
    // Makes `input` the world's input; it is advanced at the start of every
    // frame.
    static void Install(World& world, std::shared_ptr<Input> input);

    bool PrimaryButtonDown() const { return down_; }
    bool PrimaryButtonHeld() const { return held_; }  // true in the down frame too
    bool PrimaryButtonUp() const { return up_; }
    Vec2 PointerPosition() const { return pointer_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // A default touch for an index out of range.
    Touch GetTouch(int index) const;

    void Enqueue(const PointerEvent& event) { queue_.push_back(event); }
    // A key pressed, by SDL's key name ("Left", "Return", "Escape", "H",
    // "F11"); seen in the next frame, all keys of a frame together.
    void EnqueueKey(std::string name) { keyQueue_.push_back(std::move(name)); }
    // The keys pressed in this frame, in the order they came.
    const std::vector<std::string>& KeysDown() const { return keysDown_; }
    // Asked by every key shortcut at every frame, mostly with no key down.
    bool KeyDown(std::string_view name) const {
        for (const std::string& key : keysDown_)
            if (key == name) return true;
        return false;
    }
    size_t QueuedCount() const { return queue_.size(); }

    // Applies the queued events for the frame that begins now.
    virtual void BeginFrame(World& world);

private:
    static Input& InstallHeadless(World& world);
    bool Apply(const PointerEvent& event, bool& buttonChanged, std::vector<int>& touchesChanged);
    Touch* FindTouch(int fingerId);

    std::deque<PointerEvent> queue_;
    std::vector<std::string> keyQueue_, keysDown_;
    bool down_ = false, held_ = false, up_ = false;
    Vec2 pointer_;
    std::vector<Touch> touches_;  // in the order they began
    int pointerFinger_ = -1;      // the touch that drives the pointer, -1 none
};

}  // namespace engine
