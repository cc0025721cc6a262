#include "platform/ui/KeyShortcut.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/KeyClaims.h"
#include "platform/ui/KeyboardButtonFocus.h"

namespace engine {

void KeyShortcut::Update() {
    World& world = GetWorld();
    if (!Input::Of(world).KeyDown(key) || KeyClaims::Claimed(world, key)) return;
    if (KeyboardButtonFocus::TopShownOrder(world) > waitsForScreensAbove) return;
    KeyClaims::Claim(world, key);
    onPressed.Invoke();
}

void KeyShortcut::Register(TypeRegistry& registry) {
    registry.Component<KeyShortcut>("KeyShortcut")
        .Field("key", &KeyShortcut::key)
        .Field("waitsForScreensAbove", &KeyShortcut::waitsForScreensAbove)
        .Event("onPressed", &KeyShortcut::onPressed);
}

}  // namespace engine
