/*
 * Forwards a scene name to the world and registers that call as an operation configuration can
 * chain.
 */
#include "model/SceneChange.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void SceneChange::ChangeToScene(const std::string& sceneName) { GetWorld().ChangeToScene(sceneName); }

void SceneChange::Register(engine::TypeRegistry& registry) {
    registry.Component<SceneChange>("SceneChange").Operation("ChangeToScene", &SceneChange::ChangeToScene);
}
