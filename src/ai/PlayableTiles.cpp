#include "ai/PlayableTiles.h"

#include "ai/HandNumbers.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"

PlayableTiles PlayableTiles::OnNumber(const DominoesRuntimeSetSO& hand, int number) {
    PlayableTiles out;
    for (DominoTileValues* tile : hand.items)
        if (tile_numbers::HasValue(tile, number)) out.Add(tile);
    return out;
}

PlayableTiles PlayableTiles::OnEnd(const DominoesRuntimeSetSO& hand, const TableSideEnumSO* end) {
    return OnNumber(hand, EndNumber(end));
}

PlayableTiles PlayableTiles::OnEnds(const DominoesRuntimeSetSO& hand, const std::vector<TableSideEnumSO*>& ends) {
    PlayableTiles out;
    for (const TableSideEnumSO* end : ends) {
        const int number = EndNumber(end);
        for (DominoTileValues* tile : hand.items)
            if (tile_numbers::HasValue(tile, number)) out.Add(tile);
    }
    return out;
}

PlayableTiles PlayableTiles::OnEnds(const HandNumbers& hand, const std::vector<TableSideEnumSO*>& ends) {
    PlayableTiles out;
    for (const TableSideEnumSO* end : ends) {
        const int number = EndNumber(end);
        for (const HandNumbers::Tile& t : hand.Tiles())
            if (tile_numbers::Fits(t.first, t.second, number)) out.Add(t.tile);
    }
    return out;
}

PlayableTiles PlayableTiles::DoublesOnEnds(const HandNumbers& hand, const std::vector<TableSideEnumSO*>& ends) {
    PlayableTiles doubles;
    for (const TableSideEnumSO* end : ends) {
        const int number = EndNumber(end);
        for (const HandNumbers::Tile& t : hand.Doubles())
            if (tile_numbers::Fits(t.first, t.second, number)) doubles.Add(t.tile);
    }
    return doubles;
}

void PlayableTiles::RemoveUniques(const HandNumbers& hand) {
    RemoveIf([&hand](const DominoTileValues* tile) { return hand.IsLastOfANumber(tile); });
}

TableSideEnumSO* FirstEndThatFits(const DominoTileValues* tile, const std::vector<TableSideEnumSO*>& ends) {
    for (TableSideEnumSO* end : ends)
        if (tile_numbers::HasValue(tile, EndNumber(end))) return end;
    return nullptr;
}

std::optional<TurnPlayDecision> FirstPlayableTile(const DominoesRuntimeSetSO& hand,
                                                  const std::vector<TableSideEnumSO*>& ends) {
    for (DominoTileValues* tile : hand.items)
        if (TableSideEnumSO* end = FirstEndThatFits(tile, ends)) return TurnPlayDecision(tile, end);
    return std::nullopt;
}

std::optional<TurnPlayDecision> FirstOnEnd(const HandNumbers& hand, TableSideEnumSO* end, bool unique) {
    const int number = EndNumber(end);
    for (const HandNumbers::Tile& t : hand.Tiles())
        if (tile_numbers::Fits(t.first, t.second, number) && hand.IsLastOfANumber(t) == unique)
            return TurnPlayDecision(t.tile, end);
    return std::nullopt;
}
