/*
 * Finds the record of the seat after the current turn player and hands its start channel to the
 * listeners; the channel is passed on, not raised here.
 */
#include "flow/NextTurnStartSelector.h"

#include "model/GameEventSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/TurnOrderRecordSO.h"
#include "platform/engine/TypeRegistry.h"

void NextTurnStartSelector::SelectNextTurnStartEvent() {
    const PlayerSeatEnumSO* next = turnOrderRecord->GetNextPlayerOnTurnAfterCurrentTurnPlayer();
    // Without this return, a null seat could match a record whose seat is unset.
    if (!next) return;
    for (const PlayerSeatItem& item : playerSeatItems) {
        // The first matching record ends the search, so a seat listed twice is still announced
        // once.
        if (item.playerSeat == next) {
            onNextTurnStartEventSelected.Invoke(item.playerTurnStartEvent);
            return;
        }
    }
}

void NextTurnStartSelector::Register(engine::TypeRegistry& registry) {
    using Self = NextTurnStartSelector;
    registry.Component<Self>("NextTurnStartSelector")
        .Field("turnOrderRecord", &Self::turnOrderRecord)
        .Field("playerSeatItems", &Self::playerSeatItems)
        .Event("onNextTurnStartEventSelected", &Self::onNextTurnStartEventSelected)
        .Operation("SelectNextTurnStartEvent", &Self::SelectNextTurnStartEvent);
}
