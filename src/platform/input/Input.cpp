/*
 * Turns queued pointer, touch and key events into the state a game reads during one frame. Install
 * makes an Input the world's service and hooks it to the frame start, where BeginFrame clears the
 * last frame's changes and passes events to Apply until one must wait. The button, and each
 * finger's touch, goes down or up at most once a frame, so a quick press and release are both
 * seen. A finger landing while the button is free also drives the pointer until it lifts.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/input/HeadlessInput.h"

namespace engine {

namespace {
// The frame-start hook is added once per world; it marks itself with this
// service so that Install can tell.
struct InputFrameHook {};
}  // namespace

Input& Input::InstallHeadless(World& world) {
    auto input = std::make_shared<HeadlessInput>();
    Install(world, input);
    return *input;
}

void Input::Install(World& world, std::shared_ptr<Input> input) {
    world.SetService<Input>(std::move(input));
    // A second Install replaces the service but adds no hook: the existing one looks the Input up
    // every frame. Two hooks would advance it twice, and the second would wipe the first's key
    // presses.
    if (world.Service<InputFrameHook>()) return;
    world.SetService(std::make_shared<InputFrameHook>());
    World* w = &world;
    world.AddFrameStartHook([w] {
        if (Input* in = w->Service<Input>()) in->BeginFrame(*w);
    });
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) return {};
    return touches_[static_cast<size_t>(index)];
}

// Also finds a touch that ended this frame, as it stays listed until the next BeginFrame.
Touch* Input::FindTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::BeginFrame(World&) {
    keysDown_.clear();
    // Queued keys all arrive together and last one frame; the swap leaves the queue empty.
    keysDown_.swap(keyQueue_);
    down_ = up_ = false;
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;

    bool buttonChanged = false;
    std::vector<int> touchesChanged;
    while (!queue_.empty()) {
        // Stopping at the first event that must wait keeps the order. With press, move, release
        // queued, this frame takes the press and the move, and the release comes next frame.
        if (!Apply(queue_.front(), buttonChanged, touchesChanged)) break;
        queue_.pop_front();
    }
}

// Applies one event; false (and nothing changed) when it must wait for the
// next frame.
bool Input::Apply(const PointerEvent& e, bool& buttonChanged, std::vector<int>& touchesChanged) {
    using Kind = PointerEvent::Kind;
    const bool touchTransition = e.kind == Kind::TouchDown || e.kind == Kind::TouchUp || e.kind == Kind::TouchCancel;
    bool buttonTransition = false;
    switch (e.kind) {
        case Kind::Press:
        case Kind::Release: buttonTransition = true; break;
        // The same condition as in the TouchDown case below, so that a finger about to take the
        // pointer waits if the button already changed this frame.
        case Kind::TouchDown: buttonTransition = pointerFinger_ < 0 && !held_; break;
        case Kind::TouchUp:
        case Kind::TouchCancel: buttonTransition = e.fingerId == pointerFinger_; break;
        default: break;
    }
    const bool touchSeen = std::find(touchesChanged.begin(), touchesChanged.end(), e.fingerId) != touchesChanged.end();
    // Must come before any state changes, since a refused event stays queued and is applied afresh
    // next frame.
    if ((buttonTransition && buttonChanged) || (touchTransition && touchSeen)) return false;

    switch (e.kind) {
        case Kind::Press:
            pointer_ = e.position;
            if (!held_) down_ = held_ = buttonChanged = true;
            break;
        case Kind::Move: pointer_ = e.position; break;
        case Kind::Release:
            pointer_ = e.position;
            if (held_) {
                held_ = false;
                up_ = buttonChanged = true;
            }
            break;
        case Kind::TouchDown: {
            if (FindTouch(e.fingerId)) break;  // a repeated down: ignore
            touches_.push_back({e.fingerId, e.position, TouchPhase::Began});
            touchesChanged.push_back(e.fingerId);
            if (pointerFinger_ < 0 && !held_) {
                pointerFinger_ = e.fingerId;
                pointer_ = e.position;
                down_ = held_ = buttonChanged = true;
            }
            break;
        }
        case Kind::TouchMove:
            if (Touch* t = FindTouch(e.fingerId)) {
                t->position = e.position;
                // A touch that began this frame stays Began even if it moves, so its start is not
                // missed.
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                if (e.fingerId == pointerFinger_) pointer_ = e.position;
            }
            break;
        case Kind::TouchUp:
        case Kind::TouchCancel:
            if (Touch* t = FindTouch(e.fingerId)) {
                const bool cancel = e.kind == Kind::TouchCancel;
                t->position = e.position;
                t->phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
                touchesChanged.push_back(e.fingerId);
                if (e.fingerId == pointerFinger_) {
                    // Other fingers still down do not inherit the pointer; only a new TouchDown
                    // can claim it.
                    pointerFinger_ = -1;
                    pointer_ = e.position;
                    held_ = false;
                    up_ = !cancel;  // a cancelled touch lets go without an up
                    buttonChanged = true;
                }
            }
            break;
    }
    return true;
}

}  // namespace engine
