#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Handle.h"

class DominoTileValues;
class DominoesRuntimeSetSO;

// One open end of the line of play.
class TableSideEnumSO : public engine::DataAsset {
public:
    // The number a tile must carry to go on this end; -1 while the line is empty.
    IntReference tableSideValue;
    // The round's first tile, at the centre of the line. The asset outlives
    // the round's tiles, so this reads empty once that tile is gone.
    engine::ComponentRef<DominoTileValues> centerDominoReference;
    // Tiles played on this end, in order.
    DominoesRuntimeSetSO* sidePlayedDominoes = nullptr;
    int numberOfTurnsPerformed = 0;
    int numberOfBeyondLimitsValuesPlacements = 0;

    // Back to -1 and zero counters; the played tiles and centre tile stay.
    void ResetValues();
    void OnEnable() override { ResetValues(); }

    static void Register(engine::TypeRegistry& registry);
};
