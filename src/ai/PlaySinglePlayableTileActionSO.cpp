#include "ai/PlaySinglePlayableTileActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "ai/TurnDecisionContext.h"
#include "model/DominoTileValues.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PlaySinglePlayableTileActionSO::Act(TurnDecisionContext& turn) {
    // Exactly one listing, end by end (a tile that fits both ends is listed
    // twice); the count stops at the second.
    DominoTileValues* tile = nullptr;
    int listed = 0;
    const HandNumbers& numbers = turn.Numbers();
    // Ends showing pip numbers: the hand's counts give the listings at once.
    bool pipEnds = true;
    for (const TableSideEnumSO* end : turn.Ends()) {
        const int number = EndNumber(end);
        if (number < 0 || number > 6)
            pipEnds = false;
        else
            listed += numbers.TilesWithNumber(number);
    }
    if (pipEnds && listed != 1) return std::nullopt;
    listed = 0;
    for (const TableSideEnumSO* end : turn.Ends()) {
        const int number = EndNumber(end);
        for (const HandNumbers::Tile& t : numbers.Tiles()) {
            if (!DominoTileValues::Fits(t.first, t.second, number)) continue;
            if (++listed > 1) return std::nullopt;
            tile = t.tile;
        }
    }
    if (listed != 1) return std::nullopt;
    TableSideEnumSO* suggested = turn.SuggestedEnd(*playerMemoryAnalizerSO);
    if (tile->hasValue(EndNumber(suggested))) return TurnPlayDecision(tile, suggested);
    for (TableSideEnumSO* end : turn.Ends())
        if (end != suggested) return TurnPlayDecision(tile, end);
    return std::nullopt;
}

void PlaySinglePlayableTileActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlaySinglePlayableTileActionSO>("PlaySinglePlayableTileActionSO").Base<AnalyserStateActionSO>();
}
