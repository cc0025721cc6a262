/*
 * Turns a hand and the table's ends into a tile-and-end pair, or nothing when no tile qualifies.
 * The plain searches walk tiles and ends in order; the other two intersect bit masks of the hand's
 * tiles.
 */
#include "ai/PlayableTiles.h"

#include "ai/TurnDecisionContext.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"

TableSideEnumSO* FirstEndThatFits(const DominoTileValues* tile, const std::vector<TableSideEnumSO*>& ends) {
    for (TableSideEnumSO* end : ends)
        if (tile_numbers::HasValue(tile, EndNumber(end))) return end;
    return nullptr;
}

std::optional<TurnPlayDecision> FirstPlayableTile(const DominoesRuntimeSetSO& hand,
                                                  const std::vector<TableSideEnumSO*>& ends) {
    // Tile order outweighs end order: an earlier tile on the second end beats a later one on the
    // first.
    for (DominoTileValues* tile : hand.items)
        if (TableSideEnumSO* end = FirstEndThatFits(tile, ends)) return TurnPlayDecision(tile, end);
    return std::nullopt;
}

[[gnu::hot]] std::optional<TurnPlayDecision> FirstOnAnalysedEnd(TurnDecisionContext& turn,
                                                                const SeatedPlayerMemoryAnalizerSO& analyser,
                                                                bool suggested, bool unique) {
    const HandNumbers::Mask uniques = turn.Numbers().Uniques();
    // Passing this test does not promise a play: the tile may fit only the other end, and
    // FirstOnEnd then returns nothing.
    if (!(turn.FitsSomeEnd() & (unique ? uniques : ~uniques))) return std::nullopt;
    return FirstOnEnd(turn, suggested ? turn.SuggestedEnd(analyser) : turn.DiscouragedEnd(analyser), unique);
}

[[gnu::hot]] std::optional<TurnPlayDecision> FirstOnEnd(TurnDecisionContext& turn, TableSideEnumSO* end, bool unique) {
    const HandNumbers& hand = turn.Numbers();
    // With fitting tiles 0110 and uniques 0100, asking for uniques leaves 0100, otherwise 0010.
    const HandNumbers::Mask candidates = turn.FitsOn(end) & (unique ? hand.Uniques() : ~hand.Uniques());
    if (!candidates) return std::nullopt;
    return TurnPlayDecision(hand.FirstOf(candidates).tile, end);
}
