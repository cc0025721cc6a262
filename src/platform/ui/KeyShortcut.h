#pragma once

#include <string>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {

class TypeRegistry;

// A key of the keyboard as a button: when `key` (SDL's key name, "Escape",
// "F11", "H") is pressed in a frame, onPressed is invoked, while the
// component is active.
class KeyShortcut : public Component {
public:
    std::string key;
    CallbackList<> onPressed;

    static void Register(TypeRegistry& registry);

protected:
    void Update() override;
};

}  // namespace engine
