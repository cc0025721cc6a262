/*
 * Lets the keyboard move over and press a screen's buttons. Enabled components list themselves in
 * a service of the world; each update follows whether its own screen is shown and resets the focus
 * when that changes. When a relevant key goes down, the first component to notice chooses the one
 * screen that gets the keys in this frame, and the others read that choice. The chosen screen
 * claims each key before acting, so shortcuts and other screens leave it alone.
 */
#include "platform/ui/KeyboardButtonFocus.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/KeyClaims.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGraphic.h"

namespace engine {

namespace {

// The enabled screens with a keyboard focus, in the order they were enabled,
// and which of them takes the keys in the current frame.
struct FocusScreens {
    // Plain pointers, kept valid by OnEnable adding and OnDisable removing each component.
    std::vector<const KeyboardButtonFocus*> open;
    // The frame for which top was chosen; the starting value makes the first key press choose
    // afresh.
    uint64_t topFrame = ~uint64_t{0};
    const KeyboardButtonFocus* top = nullptr;
};

FocusScreens& Screens(World& world) {
    if (auto* screens = world.Service<FocusScreens>()) return *screens;
    world.SetService(std::make_shared<FocusScreens>());
    return *world.Service<FocusScreens>();
}

bool IsArrow(const std::string& key) { return key == "Down" || key == "Right" || key == "Up" || key == "Left"; }

bool IsFocusKey(const std::string& key, bool arrowKeys) {
    return key == "Tab" || key == "ShiftTab" || key == "Return" || key == "Space" || (arrowKeys && IsArrow(key));
}

}  // namespace

UIButton* KeyboardButtonFocus::PressableButton(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons.size())) return nullptr;
    return PressableButtonOf(buttons[static_cast<size_t>(index)].Get());
}

UIButton* KeyboardButtonFocus::EscapeButton() const { return PressableButtonOf(escapeButton.Get()); }

// The entry's own button goes first, then its direct children in order; deeper descendants are not
// searched. A button returned from here has a targetGraphic, since IsPressable requires one, and
// callers use it without a check.
UIButton* KeyboardButtonFocus::PressableButtonOf(SceneObject* entry) {
    if (!entry) return nullptr;
    if (auto* own = entry->GetComponent<UIButton>(); own && own->IsPressable()) return own;
    for (SceneObject* child : entry->Children())
        if (auto* button = child->GetComponent<UIButton>(); button && button->IsPressable()) return button;
    return nullptr;
}

// The shade is tested before the buttons, so a hidden shade ends the check early.
bool KeyboardButtonFocus::Shown() const {
    if (!IsActiveAndEnabled()) return false;
    if (shade && !(shade->IsActiveAndEnabled() && shade->GetColor().a > 0)) return false;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (PressableButton(i)) return true;
    return false;
}

// One button that would take a press at its centre is enough; a screen partly covered by another
// can still be reached.
bool KeyboardButtonFocus::Reachable() const {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (const UIButton* button = PressableButton(i)) {
            const UIRect r = button->targetGraphic->ScreenRect();
            if (button->TakesPressAt({r.x + r.width / 2, r.y + r.height / 2})) return true;
        }
    return false;
}

// Yields the lowest int when no button is pressable.
int KeyboardButtonFocus::DrawnOrder() const {
    int order = std::numeric_limits<int>::min();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (const UIButton* button = PressableButton(i)) order = std::max(order, button->targetGraphic->sortingOrder);
    return order;
}

bool KeyboardButtonFocus::AnyShown(World& world) {
    const auto& open = Screens(world).open;
    return std::any_of(open.begin(), open.end(), [](const auto* s) { return s->Shown(); });
}

// Rewrites the scale of every live entry, so the previous focus shrinks back without being
// remembered; -1 leaves all at 1. Any other scale set on an entry's object is lost here.
void KeyboardButtonFocus::SetFocus(int index) {
    const int count = static_cast<int>(buttons.size());
    for (int i = 0; i < count; ++i)
        if (SceneObject* o = buttons[static_cast<size_t>(i)].Get()) {
            const float s = i == index ? focusScale : 1.0f;
            o->SetLocalScale({s, s, 1});
        }
    focus_ = index;
}

// Without a focus the walk starts just outside the list, so forward tries entry 0 first and
// backward the last one. Adding count after the remainder keeps the index from going negative:
// with 3 entries, going back from 0 gives -1 % 3 = -1, plus 3 is 2.
int KeyboardButtonFocus::Step(int direction) const {
    const int count = static_cast<int>(buttons.size());
    const int from = focus_ >= 0 ? focus_ : (direction > 0 ? -1 : count);
    for (int i = 1; i <= count; ++i) {
        const int index = ((from + direction * i) % count + count) % count;
        if (PressableButton(index)) return index;
    }
    return -1;
}

void KeyboardButtonFocus::Restart() {
    SetFocus(-1);
    shown_ = false;
}

void KeyboardButtonFocus::OnEnable() {
    Screens(GetWorld()).open.push_back(this);
    shown_ = false;
}

void KeyboardButtonFocus::OnDisable() {
    SetFocus(-1);
    shown_ = false;
    FocusScreens& screens = Screens(GetWorld());
    std::erase(screens.open, this);
    // topFrame stays as it is: if this screen had the keys, no other is chosen until the next
    // frame, so the screen it uncovers does not react to the same press.
    if (screens.top == this) screens.top = nullptr;
}

void KeyboardButtonFocus::Update() {
    if (buttons.empty()) return;
    const bool shown = Shown();
    // Acts on the change only; resetting at every update would undo the user's moves.
    if (shown != shown_) {
        shown_ = shown;
        SetFocus(-1);
        if (shown && startFocused) SetFocus(Step(1));
    }
    if (!shown) return;
    // A focused button that stops taking taps hands the focus on.
    if (focus_ >= 0 && !PressableButton(focus_)) SetFocus(Step(1));

    // Which screen has the keys is worked out only when a key of theirs is
    // pressed: it looks at every button of the scene.
    World& world = GetWorld();
    const auto& keys = Input::Of(world).KeysDown();
    const auto wanted = [this](const std::string& key) {
        // Escape counts only while escapeButton refers to a living object; otherwise it is left
        // unclaimed for shortcuts.
        return IsFocusKey(key, arrowKeys) || (key == "Escape" && escapeButton.Get());
    };
    if (std::none_of(keys.begin(), keys.end(), wanted)) return;
    FocusScreens& screens = Screens(world);
    const uint64_t frame = world.GetTime().FrameCount();
    // Chosen once a frame and then kept, even if a press changes which screens are shown.
    if (screens.topFrame != frame) {
        // Not under another screen's shade; of several, the one drawn on top
        // (of equals, the one enabled last).
        screens.topFrame = frame;
        screens.top = nullptr;
        int topOrder = 0;
        for (const KeyboardButtonFocus* screen : screens.open) {
            if (!screen->Shown() || !screen->Reachable()) continue;
            const int order = screen->DrawnOrder();
            // topOrder is compared only once a top exists, so the first candidate is taken even
            // with a negative order.
            if (!screens.top || order >= topOrder) screens.top = screen, topOrder = order;
        }
    }
    if (screens.top != this) return;

    for (const std::string& key : keys) {
        if (!wanted(key) || KeyClaims::Claimed(world, key)) continue;
        const bool escape = key == "Escape";
        // Claimed even when nothing comes of it, such as Return with no button focused.
        KeyClaims::Claim(world, key);
        if (key == "Tab" || key == "Down" || key == "Right") SetFocus(Step(1));
        if (key == "ShiftTab" || key == "Up" || key == "Left") SetFocus(Step(-1));
        UIButton* pressed = nullptr;
        if (key == "Return" || key == "Space") pressed = PressableButton(focus_);
        if (escape) pressed = EscapeButton();
        // A press may hide this screen and show another: one press a frame.
        if (pressed) {
            pressed->onClick.Invoke();
            // The callback may have changed or disabled this screen, so keys left in the list are
            // neither handled nor claimed here.
            return;
        }
    }
}

// focus_ and shown_ are left out: they are run-time state that OnEnable and Update set again.
void KeyboardButtonFocus::Register(TypeRegistry& registry) {
    registry.Component<KeyboardButtonFocus>("KeyboardButtonFocus")
        .Field("buttons", &KeyboardButtonFocus::buttons)
        .Field("focusScale", &KeyboardButtonFocus::focusScale)
        .Field("startFocused", &KeyboardButtonFocus::startFocused)
        .Field("arrowKeys", &KeyboardButtonFocus::arrowKeys)
        .Field("escapeButton", &KeyboardButtonFocus::escapeButton)
        .Field("shade", &KeyboardButtonFocus::shade);
}

}  // namespace engine
