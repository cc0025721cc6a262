#pragma once

#include <vector>

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"

namespace engine {
class SceneObject;
}

// One element of the round-end screen and when it is meant to appear; kept
// as scene data for the screen's layout, read by no operation.
struct RoundEndScreenItem {
    engine::SceneObject* uiElement = nullptr;
    FloatReference timeToTrigger;
    bool expectManualTrigger = false;

    static void Register(engine::TypeRegistry& registry);
};

// Lists the round-end screen's elements and confirms in the log that the
// round end reached the screen.
class RoundEndScreenHandler : public engine::Component {
public:
    void performCheck();

    static void Register(engine::TypeRegistry& registry);

private:
    std::vector<RoundEndScreenItem> screenItems;
};
