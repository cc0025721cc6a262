/*
 * Start launches a routine that waits one frame and then invokes the scene-started callbacks.
 */
#include "model/SceneStartEvent.h"

#include "platform/engine/TypeRegistry.h"

void SceneStartEvent::Start() { StartRoutine(StartEventInvokeOnSecondFrame()); }

engine::Routine SceneStartEvent::StartEventInvokeOnSecondFrame() {
    // Invoking before this wait could reach components that have not started.
    co_await engine::WaitForNextFrame{};
    onSceneStarted.Invoke();
}

void SceneStartEvent::Register(engine::TypeRegistry& registry) {
    registry.Component<SceneStartEvent>("SceneStartEvent").Event("onSceneStarted", &SceneStartEvent::onSceneStarted);
}
