/*
 * Finds the entry whose seat is the record's current turn player and invokes its event; a seat
 * without an entry raises nothing.
 */
#include "ui/CurrentTurnPlayerEvents.h"

#include "model/TurnOrderRecordSO.h"
#include "platform/engine/TypeRegistry.h"

void CurrentTurnPlayerEvents::FireEventForCurrentTurnPlayer() {
    // Without a record there is no turn to read.
    if (!turnOrderRecord) return;
    for (const PlayerIdentifierWithEvent& entry : playerIdentifiers) {
        // Seats are compared by identity: the entry must point to the very object the record
        // names.
        if (entry.playerSeat != turnOrderRecord->currentTurnPlayer) continue;
        entry.playerMatchEvent.Invoke();
        return;
    }
}

void CurrentTurnPlayerEvents::Register(engine::TypeRegistry& registry) {
    using Self = CurrentTurnPlayerEvents;
    registry.Component<Self>("CurrentTurnPlayerEvents")
        .Field("turnOrderRecord", &Self::turnOrderRecord)
        .Field("playerIdentifiers", &Self::playerIdentifiers)
        .Operation("FireEventForCurrentTurnPlayer", &Self::FireEventForCurrentTurnPlayer);
}
