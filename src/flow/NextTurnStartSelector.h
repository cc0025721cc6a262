#pragma once

#include <vector>

#include "model/PlayerSeatItem.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class GameEventSO;
class TurnOrderRecordSO;

// Names the turn-start channel of the seat that plays after the current turn
// player, so the round-goes-on list can pass it to the next-turn gate.
class NextTurnStartSelector : public engine::Component {
public:
    // Invoked with the next seat's turn-start channel.
    engine::CallbackList<GameEventSO*> onNextTurnStartEventSelected;

    // Nothing is invoked when the next seat has no record (the turn record
    // logs a current player missing from the order).
    void SelectNextTurnStartEvent();

    static void Register(engine::TypeRegistry& registry);

private:
    TurnOrderRecordSO* turnOrderRecord = nullptr;
    std::vector<PlayerSeatItem> playerSeatItems;
};
