/*
 * Walks the entries once and, for the turn player and the seat after it, invokes the match event
 * and then the win or loss event. The turn must still stand at the seat that locked the game, and
 * the round winner must be stored before the call.
 */
#include "ui/LockedGameTurnPlayerAndNextPlayerBasedEvents.h"

#include "model/PlayerSeatEnumSO.h"
#include "model/RoundEndInformationContainerSO.h"
#include "model/TurnOrderRecordSO.h"
#include "platform/engine/TypeRegistry.h"

void LockedGameTurnPlayerAndNextPlayerBasedEvents::FireEventsForPlayersInvolvedInLock() {
    // Both references are registered as required, so they are used without a null check.
    const PlayerSeatEnumSO* current = turnOrderRecord->currentTurnPlayer;
    const PlayerSeatEnumSO* next = turnOrderRecord->GetNextPlayerOnTurnAfterCurrentTurnPlayer();
    for (const PlayerIdentifierWithEvent& entry : playerIdentifiers) {
        // The loop goes on after a match, since two seats are wanted.
        if (entry.playerSeat != current && entry.playerSeat != next) continue;
        entry.playerMatchEvent.Invoke();
        // If the stored winner is neither of the two seats, both get the loss event.
        if (entry.playerSeat == roundEndInformation->roundWinnerPlayerSeat)
            entry.onPlayerWinsLock.Invoke();
        else
            entry.onPlayerLossesLock.Invoke();
    }
}

void LockedGameTurnPlayerAndNextPlayerBasedEvents::Register(engine::TypeRegistry& registry) {
    using Self = LockedGameTurnPlayerAndNextPlayerBasedEvents;
    registry.Component<Self>("LockedGameTurnPlayerAndNextPlayerBasedEvents")
        .Field("roundEndInformation", &Self::roundEndInformation)
        .Required()
        .Field("turnOrderRecord", &Self::turnOrderRecord)
        .Required()
        .Field("playerIdentifiers", &Self::playerIdentifiers)
        .Operation("FireEventsForPlayersInvolvedInLock", &Self::FireEventsForPlayersInvolvedInLock);
}
