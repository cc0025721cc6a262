/*
 * Goes through a hand's tiles and has each tile's sprite assigner set the face for that tile's own
 * values.
 */
#include "table/PlayerHandTilesRevealer.h"

#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "table/DominoTileSpriteAssigner.h"

void PlayerHandTilesRevealer::ShowDominoesInHand(DominoesRuntimeSetSO* assignedHand) {
    if (!assignedHand) return;
    // Tiles without an assigner are skipped, but the entries themselves are used unchecked: the
    // hand must hold no null tile.
    for (DominoTileValues* tile : assignedHand->items)
        if (auto* assigner = tile->Owner().GetComponent<DominoTileSpriteAssigner>())
            assigner->SetSpriteForDominoValues(tile->tileValues());
}

void PlayerHandTilesRevealer::Register(engine::TypeRegistry& registry) {
    registry.Component<PlayerHandTilesRevealer>("PlayerHandTilesRevealer")
        .Operation("ShowDominoesInHand", &PlayerHandTilesRevealer::ShowDominoesInHand);
}
