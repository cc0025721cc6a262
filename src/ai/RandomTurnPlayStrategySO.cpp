/*
 * Lists the legal (tile, end) moves of the hand, draws one by index and completes the turn with
 * it, or ends the turn without a play when there is none.
 */
#include "ai/RandomTurnPlayStrategySO.h"

#include <array>

#include "ai/ComputerTurn.h"
#include "ai/PlayableTiles.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TileNumbers.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace {
// A hand holds at most the 28 tiles, each listed at most once per end.
constexpr int kMaxMoves = 64;
}  // namespace

void RandomTurnPlayStrategySO::handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO*,
                                              GameEventSO* turnEndEvent) {
    // Twenty-eight tiles at two ends make at most 56 moves, which fits the 64 places.
    std::array<TurnPlayDecision, kMaxMoves> moves;
    int count = 0;
    for (size_t e = 0; e < tableSides.size(); ++e) {
        TableSideEnumSO* end = tableSides[e];
        bool sameAsEarlier = false;
        for (size_t k = 0; k < e; ++k) sameAsEarlier |= EndNumber(tableSides[k]) == EndNumber(end);
        if (sameAsEarlier) continue;
        // The draw is uniform over moves, not tiles: with ends 6 and 3, a hand of 6-3 and 6-1
        // gives three moves, two of them with 6-3.
        for (DominoTileValues* tile : playerHand->items)
            if (tile_numbers::HasValue(tile, EndNumber(end)) && count < kMaxMoves)
                moves[static_cast<size_t>(count++)] = TurnPlayDecision(tile, end);
    }
    // Must come before the draw, which needs at least one move to index.
    if (count == 0) return EndTurnWithoutPlay(GetWorld(), "\"" + Id() + "\"", turnEndEvent);
    const int pick = GetWorld().GetRandom().Range(0, count);
    CompleteComputerTurn(onTurnPlayDecided, moves[static_cast<size_t>(pick)], playerHand, turnEndEvent);
}

void RandomTurnPlayStrategySO::Register(engine::TypeRegistry& registry) {
    using Self = RandomTurnPlayStrategySO;
    registry.Asset<Self>("RandomTurnPlayStrategySO").Base<TableSidesTurnPlayStrategySO>();
}
