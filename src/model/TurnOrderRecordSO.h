#pragma once

#include <vector>

#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class PlayerSeatEnumSO;

// The fixed playing order of the four seats and whose turn it is.
class TurnOrderRecordSO : public engine::DataAsset {
public:
    std::vector<PlayerSeatEnumSO*> FixedArrayOfTurnOrderedSeatsForConsulting;
    PlayerSeatEnumSO* currentTurnPlayer = nullptr;

    // Must be called (by configuration) at every turn start.
    void RecordCurrentTurnPlayer(PlayerSeatEnumSO* currentTurnPlayerSeat) { currentTurnPlayer = currentTurnPlayerSeat; }
    // The seat after the current one; logs an error and returns null when
    // the current seat is not in the order.
    PlayerSeatEnumSO* GetNextPlayerOnTurnAfterCurrentTurnPlayer() const;
    // Of the two, the seat whose turn comes first counting from the current
    // turn player (which counts as closest to itself).
    PlayerSeatEnumSO* GetClosestTurnPlayerSeat(PlayerSeatEnumSO* firstPlayer, PlayerSeatEnumSO* secondPlayer) const;
    // Whether the order names the seat. When it names the current turn
    // player, that seat is the closest of any two that include it.
    bool HoldsSeat(const PlayerSeatEnumSO* seat) const {
        for (const PlayerSeatEnumSO* s : FixedArrayOfTurnOrderedSeatsForConsulting)
            if (s == seat) return true;
        return false;
    }

    static void Register(engine::TypeRegistry& registry);
};
