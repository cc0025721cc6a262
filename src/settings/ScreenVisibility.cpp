/*
 * Switches one referenced scene object on or off and then tells the matching listeners; without an
 * object, nothing changes and no event fires.
 */
#include "settings/ScreenVisibility.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"

// The screen is activated before onShown runs, so listeners act on an open screen. The event also
// fires when the screen was already active.
void ScreenVisibility::Show() {
    if (engine::SceneObject* screen = screenObject.Get()) {
        screen->SetActive(true);
        onShown.Invoke();
    }
}

void ScreenVisibility::Hide() {
    if (engine::SceneObject* screen = screenObject.Get()) {
        screen->SetActive(false);
        onHidden.Invoke();
    }
}

// With no screen set, IsShown is false, so this calls Show, which then does nothing.
void ScreenVisibility::Toggle() {
    if (IsShown())
        Hide();
    else
        Show();
}

bool ScreenVisibility::IsShown() const {
    const engine::SceneObject* screen = screenObject.Get();
    return screen != nullptr && screen->ActiveSelf();
}

void ScreenVisibility::Register(engine::TypeRegistry& registry) {
    using Self = ScreenVisibility;
    registry.Component<Self>("ScreenVisibility")
        .Field("screenObject", &Self::screenObject)
        .Event("onShown", &Self::onShown)
        .Event("onHidden", &Self::onHidden)
        .Operation("Show", &Self::Show)
        .Operation("Hide", &Self::Hide)
        .Operation("Toggle", &Self::Toggle);
}
