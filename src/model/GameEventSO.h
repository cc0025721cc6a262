#pragma once

#include <vector>

#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class GameEventListener;

// A parameterless event channel. Raising calls the listeners from the last
// registered to the first; the list is read afresh at every step, so a
// listener may unregister itself or an already-called one during a raise, and
// one registered during a raise is not called by it.
class GameEventSO : public engine::DataAsset {
public:
    std::vector<GameEventListener*> listeners;

    // Forgets every registration; components register again as they enable.
    void OnEnable() override { listeners.clear(); }

    void RegisterListener(GameEventListener* listener) { listeners.push_back(listener); }
    void UnregisterListener(GameEventListener* listener);
    void Raise();

    static void Register(engine::TypeRegistry& registry);
};
