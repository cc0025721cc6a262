/*
 * Lowers a shared scale value in fixed steps as tiles are placed. Two triggers lead to the same
 * step: a side growing to a new longest length, and a side's beyond-limit count passing the
 * highest count answered so far. Both compare against counters kept here, which a reset clears
 * together with the scale.
 */
#include "table/TableDominoesScaleAdjuster.h"

#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/TypeRegistry.h"

// The beyond-limit counts are stored on the sides and are not touched here.
void TableDominoesScaleAdjuster::ResetToStartingValues() {
    dominoTilesScale.SetValue(originalTileScale.Value());
    dominoesPlayed = 0;
    numberOfForcedScaleDowns = 0;
    isAutoScaling = true;
}

void TableDominoesScaleAdjuster::AdjustScaleForTilePlacement(TableSideEnumSO* tableSide) {
    if (!isAutoScaling || !tableSide || !tableSide->sidePlayedDominoes) return;
    // Counted before the new tile joins: the side is about to grow past the
    // longest length either side has had.
    if (tableSide->sidePlayedDominoes->ItemsCount() >= dominoesPlayed) {
        ++dominoesPlayed;
        scaleDown();
    }
}

void TableDominoesScaleAdjuster::ForcedScaleAdjustForTilePlacement(TableSideEnumSO* tableSide) {
    if (!tableSide) return;
    // Events on the other side only catch up with the side that raised most.
    if (++tableSide->numberOfBeyondLimitsValuesPlacements > numberOfForcedScaleDowns) {
        scaleDown();
        ++numberOfForcedScaleDowns;
    }
}

void TableDominoesScaleAdjuster::scaleDown() {
    dominoTilesScale.SetValue(dominoTilesScale.Value() - dominoScalingStep.Value());
    // Forced steps pass through here too, so they can also end automatic scaling. With scale 1,
    // step 0.25 and target 0.5, it ends after the second step.
    if (dominoTilesScale.Value() <= dominoTargetScaleAtEndOfFirstStretch.Value()) isAutoScaling = false;
}

void TableDominoesScaleAdjuster::Register(engine::TypeRegistry& registry) {
    using Self = TableDominoesScaleAdjuster;
    registry.Asset<Self>("TableDominoesScaleAdjuster")
        .Field("verticalMaxLimitPoint", &Self::verticalMaxLimitPoint)
        .Field("originalTileScale", &Self::originalTileScale)
        .Field("dominoTilesScale", &Self::dominoTilesScale)
        .Field("dominoScalingStep", &Self::dominoScalingStep)
        .Field("dominoTargetScaleAtEndOfFirstStretch", &Self::dominoTargetScaleAtEndOfFirstStretch)
        .Operation("ResetToStartingValues", &Self::ResetToStartingValues)
        .Operation("AdjustScaleForTilePlacement", &Self::AdjustScaleForTilePlacement)
        .Operation("ForcedScaleAdjustForTilePlacement", &Self::ForcedScaleAdjustForTilePlacement);
}
