#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}

// Loads another scene in place of the current one at the end of the frame.
class SceneChange : public engine::Component {
public:
    void ChangeToScene(const std::string& sceneName);
    static void Register(engine::TypeRegistry& registry);
};
