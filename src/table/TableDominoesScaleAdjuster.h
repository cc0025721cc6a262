#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/DataAsset.h"

class TableSideEnumSO;

// Shrinks the table step by step as the line of play grows (automatic, once
// per new longest side, until the first stretch's target scale is reached)
// and whenever the placement calculator reports tiles beyond the boundaries
// (forced, once per new highest beyond-limit count of either side). Within a
// round the scale only goes down; there is no lower bound.
class TableDominoesScaleAdjuster : public engine::DataAsset {
public:
    // Kept for configuration; no operation reads it.
    FloatReference verticalMaxLimitPoint;
    // Table scale at the start of a round.
    FloatReference originalTileScale;
    // The current table scale: the shared float the animator and the
    // playable-spot markers read.
    FloatReference dominoTilesScale;
    // Taken off the scale at each step.
    FloatReference dominoScalingStep;
    // At or below this scale automatic scaling stops for the round.
    FloatReference dominoTargetScaleAtEndOfFirstStretch;

    // The longest side length automatic scaling has answered so far.
    int dominoesPlayed = 0;
    bool isAutoScaling = true;
    int numberOfForcedScaleDowns = 0;

    void OnEnable() override { ResetToStartingValues(); }

    void ResetToStartingValues();
    // Driven once per placed tile, before its position is computed and before
    // it joins the side's set.
    void AdjustScaleForTilePlacement(TableSideEnumSO* tableSide);
    // Driven by each beyond-limit event; steps whether or not automatic
    // scaling is still on.
    void ForcedScaleAdjustForTilePlacement(TableSideEnumSO* tableSide);

    static void Register(engine::TypeRegistry& registry);

private:
    void scaleDown();
};
