#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine {

class SceneObject;
class TypeRegistry;
class UIButton;
class UIGraphic;
class World;

// Keyboard focus over a screen's buttons, put on the screen's root. The
// screen counts as shown while one of its buttons takes taps (so a root that
// stays active and fades its buttons in and out works too); the keys are
// the shown screen's whose buttons a tap would reach (no other screen's shade
// covers them), the one drawn on top if several: Tab, Down and Right
// move the focus to the next button that takes taps, Shift+Tab (SDL's
// backend names it "ShiftTab"), Up and Left to the one before, and Return or
// Space presses the focused one; with arrowKeys false the arrows are left to
// the screen's own shortcuts and only Tab and Shift+Tab move the focus. The focus starts on
// the first listed button (the screen's main action) each time the screen
// shows, or, with startFocused false, on none until an arrow or Tab picks
// one. Buttons that take no taps are passed over, and a focused one that
// stops taking them hands the focus on to the next. The focused button is
// drawn a little larger. A key press works one screen only.
class KeyboardButtonFocus : public Component {
public:
    // In focus order: objects carrying a UIButton, or holding buttons of
    // which one shows at a time (a switch that shows what a press would do).
    std::vector<ObjectRef> buttons;
    float focusScale = 1.08f;
    bool startFocused = true;
    bool arrowKeys = true;
    // Optional: the button Escape presses.
    ObjectRef escapeButton;
    // Optional: the screen's shade, which its buttons show only over. While
    // the shade is hidden or fully transparent the screen is not shown and
    // its buttons are not looked at: a screen kept for the whole round is
    // down nearly every frame, and finding each button's state is the cost.
    UIGraphic* shade = nullptr;

    int FocusIndex() const { return focus_; }
    // Drops the focus and takes the screen as not shown, as when it is
    // enabled: once it shows, the focus starts again.
    void Restart();
    // Whether some screen with a focus is shown (the table's own keys wait).
    static bool AnyShown(World& world);

    static void Register(TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The entry's button that takes taps now, if any.
    UIButton* PressableButton(int index) const;
    UIButton* EscapeButton() const;
    static UIButton* PressableButtonOf(SceneObject* entry);
    bool Shown() const;
    // Some shown button of the screen would take a tap at its middle.
    bool Reachable() const;
    // The highest drawing order of the shown buttons: which screen is on top.
    int DrawnOrder() const;
    void SetFocus(int index);
    // The next entry from the focus that takes taps, stepping by +1 or -1
    // (the focus itself last); -1 when none does.
    int Step(int direction) const;

    int focus_ = -1;
    bool shown_ = false;
};

}  // namespace engine
