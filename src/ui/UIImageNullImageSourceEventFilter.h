#pragma once

#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
class UIImage;
}  // namespace engine

// Raises a chosen event only when an image shows a picture (for example a
// leftover-tile slot that was filled).
class UIImageNullImageSourceEventFilter : public engine::Component {
public:
    engine::UIImage* targetImage = nullptr;
    std::vector<engine::CallbackList<>> onFireEvents;

    void FireEventIfSourceIsNotNull(int eventIndex);

    static void Register(engine::TypeRegistry& registry);
};
