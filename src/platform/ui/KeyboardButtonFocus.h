#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine {

class TypeRegistry;

// Keyboard focus over a screen's buttons, put on the screen's root: while
// the screen is shown, Tab, Down and Right move the focus to the next button,
// Up and Left to the one before, and Return or Space presses the focused
// one. The focus starts on the first listed button (the screen's main
// action) each time the screen opens; the focused button is drawn a little
// larger.
class KeyboardButtonFocus : public Component {
public:
    // Objects carrying a UIButton, in focus order.
    std::vector<ObjectRef> buttons;
    float focusScale = 1.08f;

    int FocusIndex() const { return focus_; }

    static void Register(TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetFocus(int index);

    int focus_ = -1;
};

}  // namespace engine
