#include "platform/ui/KeyShortcut.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"

namespace engine {

void KeyShortcut::Update() {
    if (Input::Of(GetWorld()).KeyDown(key)) onPressed.Invoke();
}

void KeyShortcut::Register(TypeRegistry& registry) {
    registry.Component<KeyShortcut>("KeyShortcut")
        .Field("key", &KeyShortcut::key)
        .Event("onPressed", &KeyShortcut::onPressed);
}

}  // namespace engine
