/*
 * Implements a parameterless event channel and the component that subscribes to it. A listener
 * adds itself to the channel's list when enabled and takes itself out when disabled, and Raise
 * walks that list to run each listener's callback.
 */
#include "model/GameEventSO.h"

#include <algorithm>

#include "model/GameEventListener.h"
#include "platform/engine/TypeRegistry.h"

// Erases the first match and keeps the order of the rest, which Raise relies on; an absent
// listener changes nothing.
void GameEventSO::UnregisterListener(GameEventListener* listener) {
    auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end()) listeners.erase(it);
}

void GameEventSO::Raise() {
    // The index is signed so that the countdown can end at -1, also for an empty list. With three
    // listeners it goes 2, 1, 0; if 2 unregisters itself, 1 is still in range and is called next.
    for (int i = static_cast<int>(listeners.size()) - 1; i >= 0; --i) {
        // A listener earlier in the list may have been removed meanwhile.
        if (i >= static_cast<int>(listeners.size())) continue;
        listeners[static_cast<size_t>(i)]->callback.Invoke();
    }
}

void GameEventSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<GameEventSO>("GameEventSO").Operation("Raise", &GameEventSO::Raise);
}

void GameEventListener::OnEnable() {
    if (gameEvent) gameEvent->RegisterListener(this);
}

// Unregisters from the channel the field names now, so gameEvent must not change while the
// listener is enabled.
void GameEventListener::OnDisable() {
    if (gameEvent) gameEvent->UnregisterListener(this);
}

void GameEventListener::Register(engine::TypeRegistry& registry) {
    registry.Component<GameEventListener>("GameEventListener")
        .Field("gameEvent", &GameEventListener::gameEvent)
        .Event("callback", &GameEventListener::callback)
        .Operation("OnEventRaised", &GameEventListener::OnEventRaised)
        .KeptAsBuilt();
}
