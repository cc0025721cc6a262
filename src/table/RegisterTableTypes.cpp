/*
 * Gathers the registration of the table's types into one call. The registry is passed in turn to
 * each type's static Register, where the type gives its own name, fields, events and operations.
 * Nothing is kept here between calls, so the function only fixes which types are included and in
 * what order.
 */
#include "table/RegisterTableTypes.h"

#include "table/AspectRatioValuesAdjuster.h"
#include "table/CameraShakeHandler.h"
#include "table/DominoTileColorGrader.h"
#include "table/DominoTilePlayAnimator.h"
#include "table/DominoTileSpriteAssigner.h"
#include "table/DominoesSpriteCollection.h"
#include "table/DominoesSpritesContainerSO.h"
#include "table/LandscapeLayoutFitter.h"
#include "table/LastPlayedTileMarker.h"
#include "table/PlayerHandTilesRevealer.h"
#include "table/ScreenShapeWatcher.h"
#include "table/SeatedPlayerPositioner.h"
#include "table/SeatedPlayerTilesArranger.h"
#include "table/TableDominoesPlacementCalculatorSO.h"
#include "table/TableDominoesPositioner.h"
#include "table/TableDominoesScaleAdjuster.h"
#include "table/TilePlacementParticlesHandler.h"
#include "table/TurnIndicatorColorSO.h"
#include "table/VerticalTablePlacementCalculatorSO.h"

// A new table type needs its header above and its own line here; its Register is not called from
// this function otherwise.
void RegisterTableTypes(engine::TypeRegistry& registry) {
    TableDominoesPlacementCalculatorSO::Register(registry);
    VerticalTablePlacementCalculatorSO::Register(registry);
    TableDominoesScaleAdjuster::Register(registry);
    TableDominoesPositioner::Register(registry);
    // The collection record goes in ahead of the container, whose dominoesSetSprites field is a
    // list of such records.
    DominoesSpriteCollection::Register(registry);
    DominoesSpritesContainerSO::Register(registry);
    DominoTileSpriteAssigner::Register(registry);
    AspectRatioValuesAdjuster::Register(registry);
    CameraShakeHandler::Register(registry);
    DominoTileColorGrader::Register(registry);
    DominoTilePlayAnimator::Register(registry);
    PlayerHandTilesRevealer::Register(registry);
    SeatedPlayerPositioner::Register(registry);
    SeatedPlayerTilesArranger::Register(registry);
    ScreenShapeWatcher::Register(registry);
    // Has no header of its own name above: it is declared in ScreenShapeWatcher.h.
    CameraViewFitter::Register(registry);
    TilePlacementParticlesHandler::Register(registry);
    TurnIndicatorColorSO::Register(registry);
    LastPlayedTileMarker::Register(registry);
    LandscapeLayoutFitter::Register(registry);
}
