/*
 * Registers the screen item record and the handler that lists such items, and writes a debug line
 * when the handler's operation is called.
 */
#include "ui/RoundEndScreenHandler.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

// The log line is the only effect; no screen item is read or shown.
void RoundEndScreenHandler::performCheck() {
    GetWorld().GetLog().Debug("Functioning call, should have been called at round end");
}

void RoundEndScreenItem::Register(engine::TypeRegistry& registry) {
    registry.Record<RoundEndScreenItem>("RoundEndScreenItem")
        .Field("uiElement", &RoundEndScreenItem::uiElement)
        .Field("timeToTrigger", &RoundEndScreenItem::timeToTrigger)
        .Field("expectManualTrigger", &RoundEndScreenItem::expectManualTrigger);
}

// RoundEndScreenItem must be registered before this, because screenItems is a list of them.
void RoundEndScreenHandler::Register(engine::TypeRegistry& registry) {
    using Self = RoundEndScreenHandler;
    registry.Component<Self>("RoundEndScreenHandler")
        .Field("screenItems", &Self::screenItems)
        .Operation("performCheck", &Self::performCheck);
}
