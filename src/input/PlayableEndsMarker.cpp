/*
 * Turns a hand or a single move into marks on the table. MarkPlayableEnds looks for a fitting tile
 * per side and MarkPlay takes the tile and side it is given; both clear the old marks first and
 * place new ones through Mark. The marks are held as handles, so one destroyed elsewhere is simply
 * skipped when clearing.
 */
#include "input/PlayableEndsMarker.h"

#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/SpriteRenderer.h"
#include "table/TableDominoesPlacementCalculatorSO.h"

void PlayableEndsMarker::MarkPlayableEnds() {
    // Cleared before the hand is checked, so a missing hand leaves no old marks behind.
    ClearMarks();
    if (!playerHand) return;
    for (TableSideEnumSO* side : tableSides) {
        if (!side) continue;
        const DominoTileValues* fitting = nullptr;
        for (const DominoTileValues* tile : playerHand->items)
            if (tile->hasValue(side->tableSideValue.Value())) {
                // The first match in hand order is enough, but it affects the spot, since Mark
                // passes on whether the tile is a double.
                fitting = tile;
                break;
            }
        // Before the first play both ends are the centre: one mark is enough.
        if (fitting && (side->centerDominoReference.Get() || marks.empty())) Mark(*fitting, *side);
    }
}

void PlayableEndsMarker::MarkPlay(TurnPlayDecision play) {
    // A move without a tile or a side just clears the marks.
    ClearMarks();
    if (play.DominoTile() && play.TableSide()) Mark(*play.DominoTile(), *play.TableSide());
}

void PlayableEndsMarker::Mark(const DominoTileValues& tile, TableSideEnumSO& side) {
    if (!placementCalculator || !markTemplate) return;
    const float scale = dominoTableScale.Value();
    const DominoTileValues* center = side.centerDominoReference.Get();
    // The calculator's spot is unscaled: (3, -1) at a table scale of 0.5 puts the mark at (1.5,
    // -0.5).
    const engine::Vec2 spot =
        center ? placementCalculator->GetLocalPositionForNextTile(center, &side, tile.isDouble(), false)
               : placementCalculator->GetLocalPositionForCenterDomino();
    if (engine::SpriteRenderer* mark =
            markTemplate.Instantiate(GetWorld(), {spot.x * scale, spot.y * scale, 0}, 0, marksHolder.Get()))
        marks.push_back(mark->Owner().Ref());
}

void PlayableEndsMarker::ClearMarks() {
    for (engine::ObjectRef& mark : marks)
        if (engine::SceneObject* object = mark.Get()) GetWorld().Destroy(object);
    // The list must end up empty, because MarkPlayableEnds reads marks.empty() to decide whether
    // the centre still needs its mark.
    marks.clear();
}

void PlayableEndsMarker::Register(engine::TypeRegistry& registry) {
    using Self = PlayableEndsMarker;
    registry.Component<Self>("PlayableEndsMarker")
        .Field("placementCalculator", &Self::placementCalculator)
        .Field("dominoTableScale", &Self::dominoTableScale)
        .Field("markTemplate", &Self::markTemplate)
        .Field("marksHolder", &Self::marksHolder)
        .Field("tableSides", &Self::tableSides)
        .Field("playerHand", &Self::playerHand)
        .Operation("MarkPlayableEnds", &Self::MarkPlayableEnds)
        .Operation("MarkPlay", &Self::MarkPlay)
        .Operation("ClearMarks", &Self::ClearMarks);
}
