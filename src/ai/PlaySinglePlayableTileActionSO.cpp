#include "ai/PlaySinglePlayableTileActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "model/TileNumbers.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PlaySinglePlayableTileActionSO::Act(DominoesRuntimeSetSO* playerHand,
                                                                    const std::vector<TableSideEnumSO*>& tableSides,
                                                                    SeatedPlayerMemorySO* playerData) {
    // Exactly one listing, end by end (a tile that fits both ends is listed
    // twice); the count stops at the second.
    DominoTileValues* tile = nullptr;
    int listed = 0;
    const HandNumbers& numbers = playerData->ReadHand(*playerHand);
    // Ends showing pip numbers: the hand's counts give the listings at once.
    bool pipEnds = true;
    for (const TableSideEnumSO* end : tableSides) {
        const int number = EndNumber(end);
        if (number < 0 || number > 6)
            pipEnds = false;
        else
            listed += numbers.TilesWithNumber(number);
    }
    if (pipEnds && listed != 1) return std::nullopt;
    listed = 0;
    for (const TableSideEnumSO* end : tableSides) {
        const int number = EndNumber(end);
        for (const HandNumbers::Tile& t : numbers.Tiles()) {
            if (!tile_numbers::Fits(t.first, t.second, number)) continue;
            if (++listed > 1) return std::nullopt;
            tile = t.tile;
        }
    }
    if (listed != 1) return std::nullopt;
    TableSideEnumSO* suggested = playerMemoryAnalizerSO->GetSuggestedSideToPlayOnForPlayer(playerData, tableSides);
    if (tile_numbers::HasValue(tile, EndNumber(suggested))) return TurnPlayDecision(tile, suggested);
    for (TableSideEnumSO* end : tableSides)
        if (end != suggested) return TurnPlayDecision(tile, end);
    return std::nullopt;
}

void PlaySinglePlayableTileActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlaySinglePlayableTileActionSO>("PlaySinglePlayableTileActionSO").Base<AnalyserStateActionSO>();
}
