/*
 * Passes a turn-start event straight on or parks it in a single slot, depending on
 * tableIsAnimatingPlay at the moment of the call. Nothing here watches that flag, so a parked
 * event waits until processQueueNextTurnGameEventIfAny is called.
 */
#include "flow/TableTurnsHandlerNextTurnCallHandler.h"

#include "model/GameEventSO.h"
#include "platform/engine/TypeRegistry.h"

void TableTurnsHandlerNextTurnCallHandler::processNextTurnStartForGameEvent(GameEventSO* gameEvent) {
    if (tableIsAnimatingPlay.Value()) {
        queuedNextTurnStartEvent = gameEvent;
        return;
    }
    // An event that goes straight on also drops one still parked; otherwise a later queue call
    // would start a second turn.
    queuedNextTurnStartEvent = nullptr;
    if (gameEvent) gameEvent->Raise();
}

void TableTurnsHandlerNextTurnCallHandler::processQueueNextTurnGameEventIfAny() {
    GameEventSO* queued = queuedNextTurnStartEvent;
    if (!queued) return;
    // Cleared first: the raise may start a turn that comes back here.
    queuedNextTurnStartEvent = nullptr;
    queued->Raise();
}

void TableTurnsHandlerNextTurnCallHandler::Register(engine::TypeRegistry& registry) {
    using Self = TableTurnsHandlerNextTurnCallHandler;
    registry.Component<Self>("TableTurnsHandlerNextTurnCallHandler")
        .Field("tableIsAnimatingPlay", &Self::tableIsAnimatingPlay)
        .Operation("processNextTurnStartForGameEvent", &Self::processNextTurnStartForGameEvent)
        .Operation("processQueueNextTurnGameEventIfAny", &Self::processQueueNextTurnGameEventIfAny);
}
