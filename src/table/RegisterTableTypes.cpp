#include "table/RegisterTableTypes.h"

#include "table/DominoTileColorGrader.h"
#include "table/DominoTileSpriteAssigner.h"
#include "table/DominoesSpriteCollection.h"
#include "table/DominoesSpritesContainerSO.h"
#include "table/TableDominoesPlacementCalculatorSO.h"
#include "table/TableDominoesPositioner.h"
#include "table/TableDominoesScaleAdjuster.h"
#include "table/TurnIndicatorColorSO.h"
#include "table/VerticalTablePlacementCalculatorSO.h"

void RegisterTableTypes(engine::TypeRegistry& registry) {
    TableDominoesPlacementCalculatorSO::Register(registry);
    VerticalTablePlacementCalculatorSO::Register(registry);
    TableDominoesScaleAdjuster::Register(registry);
    TableDominoesPositioner::Register(registry);
    DominoesSpriteCollection::Register(registry);
    DominoesSpritesContainerSO::Register(registry);
    DominoTileSpriteAssigner::Register(registry);
    DominoTileColorGrader::Register(registry);
    TurnIndicatorColorSO::Register(registry);
}
