#pragma once

#include <vector>

#include "flow/HandTilesHighlighterSO.h"

class TableSideEnumSO;

// Dims the hand tiles that fit none of the open ends at the start of the
// human's turn, so the playable ones stand out, and fades every tile of the
// hand back to its default colour once the play is being processed.
class UnplayableTilesHandTilesHighlighterSO : public HandTilesHighlighterSO {
public:
    // The open ends tested, in order.
    std::vector<TableSideEnumSO*> tableSides;

    void highlightHandTiles(DominoesRuntimeSetSO* dominoesHand) override;
    void disableHandTilesHighlight(DominoesRuntimeSetSO* dominoesHand) override;

    static void Register(engine::TypeRegistry& registry);
};
