#pragma once

#include "flow/HandTilesHighlighterSO.h"

// Highlighting switched off: both operations do nothing.
class NoHighlightHandTilesHighlighterSO : public HandTilesHighlighterSO {
public:
    void highlightHandTiles(DominoesRuntimeSetSO*) override {}
    void disableHandTilesHighlight(DominoesRuntimeSetSO*) override {}

    static void Register(engine::TypeRegistry& registry);
};
