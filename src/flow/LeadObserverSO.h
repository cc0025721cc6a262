#pragma once

#include <vector>

#include "model/PlayerSeatItem.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class PlayerSeatEnumSO;
class TurnOrderRecordSO;

// Tells which seat is closest to going out: the fewest tiles in hand, ties
// going to the seat met first counting forward from the current turn player.
// Stateless; the answers follow the hands and the turn record.
class LeadObserverSO : public engine::DataAsset {
public:
    // The seat on lead among all seats of `playerSeatItems`; null when empty.
    PlayerSeatEnumSO* GetPlayerOnLead() const;
    // As GetPlayerOnLead() == seat, without breaking the ties among hands
    // larger than the fewest, nor any when `seat` has not the fewest.
    bool IsOnLead(const PlayerSeatEnumSO* seat) const;
    // Which of the two seats is on lead; both must be seats of the table.
    PlayerSeatEnumSO* GetPlayerOnLeadBetween(PlayerSeatEnumSO* firstPlayer, PlayerSeatEnumSO* secondPlayer) const;

    static void Register(engine::TypeRegistry& registry);

private:
    const PlayerSeatItem* FindRecord(const PlayerSeatEnumSO* seat) const;

    std::vector<PlayerSeatItem> playerSeatItems;
    TurnOrderRecordSO* turnOrderRecord = nullptr;
};
