/*
 * Sorts a hand by whether its tiles fit a side, then leaves the colour change to each tile's
 * DominoTileColorGrader. Which tiles were dimmed is not remembered, so the way back goes over the
 * tiles in the hand at that moment.
 */
#include "input/UnplayableTilesHandTilesHighlighterSO.h"

#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "table/DominoTileColorGrader.h"

namespace {
// Gives null for a null tile or one without a grader, and both callers skip those.
DominoTileColorGrader* GraderOf(DominoTileValues* tile) {
    return tile ? tile->Owner().GetComponent<DominoTileColorGrader>() : nullptr;
}
}  // namespace

void UnplayableTilesHandTilesHighlighterSO::highlightHandTiles(DominoesRuntimeSetSO* dominoesHand) {
    if (!dominoesHand) return;
    // A copy, so the erasing below leaves the hand itself untouched.
    std::vector<DominoTileValues*> unplayable = dominoesHand->items;
    // Runs from the back, so an erase shifts only tiles already tested; three tiles are visited as
    // 2, 1, 0, and an empty list not at all. The break after the erase matters, because index i
    // then holds another tile or lies past the end.
    for (size_t i = unplayable.size(); i-- > 0;) {
        for (const TableSideEnumSO* side : tableSides) {
            if (side && unplayable[i] && unplayable[i]->hasValue(side->tableSideValue.Value())) {
                unplayable.erase(unplayable.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    for (DominoTileValues* tile : unplayable)
        if (DominoTileColorGrader* grader = GraderOf(tile)) grader->TransitionToTargetColor();
}

void UnplayableTilesHandTilesHighlighterSO::disableHandTilesHighlight(DominoesRuntimeSetSO* dominoesHand) {
    if (!dominoesHand) return;
    for (DominoTileValues* tile : dominoesHand->items)
        if (DominoTileColorGrader* grader = GraderOf(tile)) grader->TransitionToDefaultColor();
}

void UnplayableTilesHandTilesHighlighterSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<UnplayableTilesHandTilesHighlighterSO>("UnplayableTilesHandTilesHighlighterSO")
        .Base<HandTilesHighlighterSO>()
        .Field("tableSides", &UnplayableTilesHandTilesHighlighterSO::tableSides);
}
