/*
 * Registers the component and its destruction event, so that configuration can attach callbacks to
 * it.
 */
#include "model/SceneDisposeEvents.h"

#include "platform/engine/TypeRegistry.h"

void SceneDisposeEvents::Register(engine::TypeRegistry& registry) {
    registry.Component<SceneDisposeEvents>("SceneDisposeEvents")
        .Event("onSceneWillBeDestroyed", &SceneDisposeEvents::onSceneWillBeDestroyed);
}
