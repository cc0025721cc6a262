/*
 * Scans the hand once for the playable tile with the highest pip sum and passes it to
 * CompleteComputerTurn; when nothing fits, EndTurnWithoutPlay takes over instead.
 */
#include "ai/HeaviestTurnPlayStrategySO.h"

#include "ai/ComputerTurn.h"
#include "ai/PlayableTiles.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TileNumbers.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void HeaviestTurnPlayStrategySO::handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO*,
                                                GameEventSO* turnEndEvent) {
    DominoTileValues* best = nullptr;
    TableSideEnumSO* bestEnd = nullptr;
    // Starting below zero lets a playable 0-0, whose sum is 0, still be chosen.
    int bestPips = -1;
    for (DominoTileValues* tile : playerHand->items) {
        TableSideEnumSO* end = FirstEndThatFits(tile, tableSides);
        const int pips = tile_numbers::First(tile) + tile_numbers::Second(tile);
        // The strict comparison keeps the earlier tile: 6-3 followed by 5-4 is 9 against 9, so 6-3
        // stays.
        if (end && pips > bestPips) {
            best = tile;
            bestEnd = end;
            bestPips = pips;
        }
    }
    if (!best) return EndTurnWithoutPlay(GetWorld(), "\"" + Id() + "\"", turnEndEvent);
    CompleteComputerTurn(onTurnPlayDecided, TurnPlayDecision(best, bestEnd), playerHand, turnEndEvent);
}

void HeaviestTurnPlayStrategySO::Register(engine::TypeRegistry& registry) {
    using Self = HeaviestTurnPlayStrategySO;
    registry.Asset<Self>("HeaviestTurnPlayStrategySO").Base<TableSidesTurnPlayStrategySO>();
}
