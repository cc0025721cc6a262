#include "ai/ForcePassPlayActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"
#include "platform/engine/TypeRegistry.h"

namespace {
bool Contains(uint8_t numbers, int n) { return n >= 0 && n <= 6 && (numbers & (1u << n)) != 0; }

uint8_t PassNumbersOf(SeatedPlayerMemorySO* memory, PlayerSeatEnumSO* seat) {
    return memory->GetMemoryForPlayerSeat(seat)->playedTilesMap.PassNumbersMask();
}
}  // namespace

std::optional<TurnPlayDecision> ForcePassPlayActionSO::Act(DominoesRuntimeSetSO* playerHand,
                                                           const std::vector<TableSideEnumSO*>& tableSides,
                                                           SeatedPlayerMemorySO* playerData) {
    const uint8_t numbers = NumbersToLeaveOpen(playerData);
    TableSideEnumSO* const first = tableSides[0];
    TableSideEnumSO* const second = tableSides[1];
    const bool firstInSet = Contains(numbers, EndNumber(first));
    const bool secondInSet = Contains(numbers, EndNumber(second));
    if (!firstInSet && !secondInSet) return std::nullopt;

    const HandNumbers& hand = playerData->ReadHand(*playerHand);
    PlayableTiles candidates = PlayableTiles::OnEnds(hand, tableSides);
    if (candidates.Empty()) return std::nullopt;
    if (HoldsUniquesBack()) {
        candidates.RemoveUniques(hand);
        if (candidates.Empty()) return std::nullopt;
    }
    auto leavesOpen = [numbers](const DominoTileValues* tile, const TableSideEnumSO* end) {
        return Contains(numbers, tile_numbers::ResultingSideNumber(tile, EndNumber(end)));
    };

    if (firstInSet && secondInSet) {
        // Both ends already show such numbers: any play that keeps it so.
        for (DominoTileValues* tile : candidates) {
            if (tile_numbers::IsDouble(tile))
                return TurnPlayDecision(tile, tile_numbers::HasValue(tile, EndNumber(first)) ? first : second);
            for (TableSideEnumSO* end : tableSides)
                if (leavesOpen(tile, end)) return TurnPlayDecision(tile, end);
        }
        return std::nullopt;
    }
    // Only the end already showing such a number is played on.
    for (TableSideEnumSO* end : tableSides) {
        if (!Contains(numbers, EndNumber(end))) continue;
        for (DominoTileValues* tile : candidates)
            if (leavesOpen(tile, end)) return TurnPlayDecision(tile, end);
    }
    return std::nullopt;
}

uint8_t PlayToForcePassNextPlayerActionSO::NumbersToLeaveOpen(SeatedPlayerMemorySO* playerData) const {
    return PassNumbersOf(playerData, playerData->immediateNextOpponentPlayerSeat);
}

uint8_t PlayToForcePassNextPlayerKeepingUniquesActionSO::NumbersToLeaveOpen(SeatedPlayerMemorySO* playerData) const {
    return PassNumbersOf(playerData, playerData->immediateNextOpponentPlayerSeat);
}

uint8_t PlayToForceARoundPassActionSO::NumbersToLeaveOpen(SeatedPlayerMemorySO* playerData) const {
    return PassNumbersOf(playerData, playerData->immediateNextOpponentPlayerSeat) &
           PassNumbersOf(playerData, playerData->partnerPlayerSeat) &
           PassNumbersOf(playerData, playerData->furtherOpponentPlayerSeat);
}

void PlayToForcePassNextPlayerActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayToForcePassNextPlayerActionSO>("PlayToForcePassNextPlayerActionSO").Base<StateActionSO>();
}

void PlayToForcePassNextPlayerKeepingUniquesActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayToForcePassNextPlayerKeepingUniquesActionSO>("PlayToForcePassNextPlayerKeepingUniquesActionSO")
        .Base<StateActionSO>();
}

void PlayToForceARoundPassActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayToForceARoundPassActionSO>("PlayToForceARoundPassActionSO").Base<StateActionSO>();
}
