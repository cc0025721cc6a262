/*
 * Picks a move for two memoryless players straight from the hand and the numbers at the table's
 * ends. One lists the legal moves and draws one at random, the other scans once for the heaviest
 * tile that fits. Both then pass their choice to CompleteComputerTurn, which announces it, removes
 * the tile and ends the turn.
 */
#include "ai/BaselineTurnPlayStrategies.h"

#include <array>
#include <string>

#include "ai/ComputerTurn.h"
#include "ai/PlayableTiles.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace {
// Called against the contract (nothing fits): end the turn without a play
// rather than hang the round.
void EndWithoutPlay(engine::World& world, const std::string& id, GameEventSO* turnEndEvent) {
    world.GetLog().Error("\"" + id + "\": no playable tile in the hand; the turn ends without a play.");
    if (turnEndEvent) turnEndEvent->Raise();
}
}  // namespace

void RandomTurnPlayStrategySO::handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO*,
                                              GameEventSO* turnEndEvent) {
    std::array<TurnPlayDecision, PlayableTiles::Capacity> moves;
    int count = 0;
    for (size_t e = 0; e < tableSides.size(); ++e) {
        TableSideEnumSO* end = tableSides[e];
        bool sameAsEarlier = false;
        // With 4 at both ends the second end is skipped, so a fitting tile is listed once and gets
        // no double chance. With ends 4 and 6, tile 4-6 is listed twice, as two different moves.
        for (size_t k = 0; k < e; ++k) sameAsEarlier |= EndNumber(tableSides[k]) == EndNumber(end);
        if (sameAsEarlier) continue;
        for (DominoTileValues* tile : playerHand->items)
            if (tile->hasValue(EndNumber(end)) && count < PlayableTiles::Capacity)
                moves[static_cast<size_t>(count++)] = TurnPlayDecision(tile, end);
    }
    if (count == 0) return EndWithoutPlay(GetWorld(), Id(), turnEndEvent);
    // The pick indexes moves, of which only the first count entries are filled, so it has to stay
    // below count.
    const int pick = GetWorld().GetRandom().Range(0, count);
    CompleteComputerTurn(onTurnPlayDecided, moves[static_cast<size_t>(pick)], playerHand, turnEndEvent);
}

void HeaviestTurnPlayStrategySO::handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO*,
                                                GameEventSO* turnEndEvent) {
    DominoTileValues* best = nullptr;
    TableSideEnumSO* bestEnd = nullptr;
    // Starting below zero lets the double blank, with 0 pips, still be chosen when nothing else
    // fits.
    int bestPips = -1;
    for (DominoTileValues* tile : playerHand->items) {
        TableSideEnumSO* end = FirstEndThatFits(tile, tableSides);
        const int pips = tile->firstValue.Value() + tile->secondValue.Value();
        // The strict comparison keeps the earlier tile on a tie: 6-2 followed by 5-3, both 8 pips,
        // leaves 6-2.
        if (end && pips > bestPips) {
            best = tile;
            bestEnd = end;
            bestPips = pips;
        }
    }
    if (!best) return EndWithoutPlay(GetWorld(), Id(), turnEndEvent);
    CompleteComputerTurn(onTurnPlayDecided, TurnPlayDecision(best, bestEnd), playerHand, turnEndEvent);
}

void RandomTurnPlayStrategySO::Register(engine::TypeRegistry& registry) {
    using Self = RandomTurnPlayStrategySO;
    registry.Asset<Self>("RandomTurnPlayStrategySO").Base<TableSidesTurnPlayStrategySO>();
}

void HeaviestTurnPlayStrategySO::Register(engine::TypeRegistry& registry) {
    using Self = HeaviestTurnPlayStrategySO;
    registry.Asset<Self>("HeaviestTurnPlayStrategySO").Base<TableSidesTurnPlayStrategySO>();
}
