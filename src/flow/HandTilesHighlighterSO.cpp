/*
 * Registers the abstract highlighter's two operations by name, bound to its virtual methods, so a
 * call through them reaches the concrete asset's override.
 */
#include "flow/HandTilesHighlighterSO.h"

#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/TypeRegistry.h"

void HandTilesHighlighterSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<HandTilesHighlighterSO>("HandTilesHighlighterSO")
        .Operation("highlightHandTiles", &HandTilesHighlighterSO::highlightHandTiles)
        .Operation("disableHandTilesHighlight", &HandTilesHighlighterSO::disableHandTilesHighlight);
}
