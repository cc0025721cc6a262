/*
 * Registers the seat item as a record, not as an asset of its own, so its three references are set
 * wherever an item is configured.
 */
#include "model/PlayerSeatItem.h"

#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "platform/engine/TypeRegistry.h"

void PlayerSeatItem::Register(engine::TypeRegistry& registry) {
    registry.Record<PlayerSeatItem>("PlayerSeatItem")
        .Field("playerSeat", &PlayerSeatItem::playerSeat)
        .Field("playerHand", &PlayerSeatItem::playerHand)
        .Required()
        .Field("playerTurnStartEvent", &PlayerSeatItem::playerTurnStartEvent);
}
