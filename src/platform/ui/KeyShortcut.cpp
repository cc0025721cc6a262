/*
 * Turns a key press into a callback: each update checks that the key went down and is unclaimed,
 * then that no button above the set order covers the screen's middle, and only then claims the key
 * and invokes onPressed.
 */
#include "platform/ui/KeyShortcut.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/KeyClaims.h"
#include "platform/ui/UIButton.h"

namespace engine {

void KeyShortcut::Update() {
    World& world = GetWorld();
    if (!Input::Of(world).KeyDown(key) || KeyClaims::Claimed(world, key)) return;
    if (waitsForScreensAbove != std::numeric_limits<int>::max()) {
        const Screen& screen = Screen::Of(world);
        const Vec2 middle{static_cast<float>(screen.Width()) / 2, static_cast<float>(screen.Height()) / 2};
        if (UIButton::TopTappableOrderAt(world, middle) > waitsForScreensAbove) return;
    }
    // Claimed before the callback, so components updated later in the frame find the press taken
    // whatever the callback does.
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
