#pragma once

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class GameEventSO;

// Registered with its channel exactly while enabled; a raise invokes `callback`.
class GameEventListener : public engine::Component {
public:
    GameEventSO* gameEvent = nullptr;
    engine::CallbackList<> callback;

    void OnEventRaised() { callback.Invoke(); }

    static void Register(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
