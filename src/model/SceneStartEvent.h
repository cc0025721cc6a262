#pragma once

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}

// Invokes onSceneStarted once, one frame after the component's first frame,
// when every component of the scene has run its enable and first-frame hooks.
class SceneStartEvent : public engine::Component {
public:
    engine::CallbackList<> onSceneStarted;
    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;

private:
    engine::Routine StartEventInvokeOnSecondFrame();
};
