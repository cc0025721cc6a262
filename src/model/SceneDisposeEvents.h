/*
 * Ties a callback list to the end of an object's life: the OnDestroy hook invokes it, and Register
 * exposes it to configuration.
 */
#pragma once

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}

// Invokes onSceneWillBeDestroyed when its object is destroyed.
class SceneDisposeEvents : public engine::Component {
public:
    engine::CallbackList<> onSceneWillBeDestroyed;
    static void Register(engine::TypeRegistry& registry);

protected:
    void OnDestroy() override { onSceneWillBeDestroyed.Invoke(); }
};
