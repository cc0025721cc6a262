/*
 * Lines up the tiles of a hand set along the x axis of a holder object, then signals that the
 * layout is done. Each run places the whole set again from scratch, so it can be repeated whenever
 * the hand changes.
 */
#include "table/SeatedPlayerTilesArranger.h"

#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"

void SeatedPlayerTilesArranger::OrganizeDominoTilesInHand() {
    if (targetDominoesHolder && assignedHandSet) {
        float x = 0;
        const float width = tilesWidth.Value();
        // An empty hand skips the loop, so the unsigned count - 1 below is not evaluated at zero.
        const size_t count = assignedHandSet->items.size();
        for (size_t i = 0; i < count; ++i) {
            engine::SceneObject& tile = assignedHandSet->items[i]->Owner();
            // The local position is set right away, so only the tile's own
            // rotation and scale carry over: it lies as its seat lies.
            tile.SetParent(targetDominoesHolder, false);
            // Centred row: with 4 tiles and width 2 the x values are -3, -1, 1, 3.
            if (layOutInHandOrder) x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * width;
            tile.SetLocalPosition({x, 0, 0});
            // Even steps widen the reach and each step flips the side: with width 2, x runs 0, -2,
            // 2, -4, 4.
            if (i % 2 == 0) x += width;
            x = -x;
        }
    }
    onDominoTilesFinishedBeingArranged.Invoke();
}

void SeatedPlayerTilesArranger::Register(engine::TypeRegistry& registry) {
    using Self = SeatedPlayerTilesArranger;
    registry.Component<Self>("SeatedPlayerTilesArranger")
        .Field("targetDominoesHolder", &Self::targetDominoesHolder)
        .Field("assignedHandSet", &Self::assignedHandSet)
        .Field("tilesWidth", &Self::tilesWidth)
        .Field("layOutInHandOrder", &Self::layOutInHandOrder)
        .Event("onDominoTilesFinishedBeingArranged", &Self::onDominoTilesFinishedBeingArranged)
        .Operation("OrganizeDominoTilesInHand", &Self::OrganizeDominoTilesInHand);
}
