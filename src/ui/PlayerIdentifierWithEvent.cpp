/*
 * Registers the seat and its three events by name, as a record that components hold in their lists
 * and not as a component itself.
 */
#include "ui/PlayerIdentifierWithEvent.h"

#include "model/PlayerSeatEnumSO.h"
#include "platform/engine/TypeRegistry.h"

void PlayerIdentifierWithEvent::Register(engine::TypeRegistry& registry) {
    using Self = PlayerIdentifierWithEvent;
    registry.Record<Self>("PlayerIdentifierWithEvent")
        .Field("playerSeat", &Self::playerSeat)
        .Event("playerMatchEvent", &Self::playerMatchEvent)
        .Event("onPlayerWinsLock", &Self::onPlayerWinsLock)
        .Event("onPlayerLossesLock", &Self::onPlayerLossesLock);
}
