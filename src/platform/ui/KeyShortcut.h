#pragma once

#include <limits>
#include <string>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {

class TypeRegistry;

// A key of the keyboard as a button: when `key` (SDL's key name, "Escape",
// "F11", "H") is pressed in a frame, onPressed is invoked, while the
// component is active, unless something else acted on the press first.
class KeyShortcut : public Component {
public:
    std::string key;
    // While a button drawn above this order covers the middle of the screen
    // (the shade of a screen on top), the keys are that screen's and the
    // shortcut waits (by default never).
    int waitsForScreensAbove = std::numeric_limits<int>::max();
    CallbackList<> onPressed;

    static void Register(TypeRegistry& registry);

protected:
    void Update() override;
};

}  // namespace engine
