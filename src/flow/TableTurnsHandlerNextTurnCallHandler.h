#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class GameEventSO;

// The gate between one turn's end and the next turn's start: while the table
// is animating the last play, the next turn-start channel is held back (only
// the latest one) until the animation reports its end.
class TableTurnsHandlerNextTurnCallHandler : public engine::Component {
public:
    // Raises `gameEvent` now, or holds it back while the table animates.
    void processNextTurnStartForGameEvent(GameEventSO* gameEvent);
    // Raises the held-back channel, if any, after clearing the hold.
    void processQueueNextTurnGameEventIfAny();

    GameEventSO* QueuedNextTurnStartEvent() const { return queuedNextTurnStartEvent; }

    static void Register(engine::TypeRegistry& registry);

private:
    // True from onDominoTilePlayed to onTileFinishedAnimatingMovement.
    BoolReference tableIsAnimatingPlay;
    // Run-time state: the held-back channel, none at first.
    GameEventSO* queuedNextTurnStartEvent = nullptr;
};
