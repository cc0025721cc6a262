/*
 * Resets a table side between lines of play and registers it.
 */
#include "model/TableSideEnumSO.h"

#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/TypeRegistry.h"

void TableSideEnumSO::ResetValues() {
    // With -1 tile_numbers::Fits accepts every tile, whereas -2 would admit only the double six.
    tableSideValue.SetValue(-1);
    numberOfTurnsPerformed = 0;
    numberOfBeyondLimitsValuesPlacements = 0;
}

void TableSideEnumSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<TableSideEnumSO>("TableSideEnumSO")
        .Field("tableSideValue", &TableSideEnumSO::tableSideValue)
        .Field("sidePlayedDominoes", &TableSideEnumSO::sidePlayedDominoes)
        .Operation("ResetValues", &TableSideEnumSO::ResetValues);
}
