/*
 * Registers the abstract calculator as an asset type, with no fields or operations of its own.
 */
#include "table/TableDominoesPlacementCalculatorSO.h"

#include "platform/engine/TypeRegistry.h"

void TableDominoesPlacementCalculatorSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<TableDominoesPlacementCalculatorSO>("TableDominoesPlacementCalculatorSO");
}
