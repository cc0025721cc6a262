/*
 * Picks the first tile in hand order that matches a table side, announces it, removes it from the
 * hand and ends the turn. If nothing fits, it returns without a decision or a turn end, so passing
 * has to be handled by the caller.
 */
#include "flow/FirstPlayableTurnPlayStrategySO.h"

#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"
#include "platform/engine/TypeRegistry.h"

void FirstPlayableTurnPlayStrategySO::handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO*,
                                                     GameEventSO* turnEndEvent) {
    // Tiles outside, ends inside: an earlier tile wins over an earlier end.
    for (DominoTileValues* tile : playerHand->items) {
        for (TableSideEnumSO* side : tableSides) {
            if (!tile_numbers::HasValue(tile, side->tableSideValue.Value())) continue;
            onTurnPlayDecided.Invoke(TurnPlayDecision(tile, side));
            // Listeners of the decision run before the tile leaves the hand. Removal alters the
            // list being walked, so the loop must be left straight after it.
            playerHand->Remove(tile);
            turnEndEvent->Raise();
            return;
        }
    }
}

void FirstPlayableTurnPlayStrategySO::Register(engine::TypeRegistry& registry) {
    using Self = FirstPlayableTurnPlayStrategySO;
    registry.Asset<Self>("FirstPlayableTurnPlayStrategySO").Base<TableSidesTurnPlayStrategySO>();
}
