#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/TableSideEnumSO.h"
#include "model/TurnPlayDecision.h"

class DominoTileValues;
class HandNumbers;
class DominoesRuntimeSetSO;
class TableSideEnumSO;

// A short list of hand tiles kept inline, so that the play actions can build
// and filter their candidate lists without touching the heap. Its queries
// give the same lists, in the same order, as the tile set's own.
class PlayableTiles {
public:
    // A hand holds at most the 28 tiles, each listed at most once per end.
    static constexpr int Capacity = 64;

    // The hand's tiles playable on an end showing `number`, in hand order.
    static PlayableTiles OnNumber(const DominoesRuntimeSetSO& hand, int number);
    static PlayableTiles OnEnd(const DominoesRuntimeSetSO& hand, const TableSideEnumSO* end);
    // End by end: a tile that fits both ends is listed twice.
    static PlayableTiles OnEnds(const DominoesRuntimeSetSO& hand, const std::vector<TableSideEnumSO*>& ends);
    static PlayableTiles OnEnds(const HandNumbers& hand, const std::vector<TableSideEnumSO*>& ends);
    // The doubles among them, listed as OnEnds lists them.
    static PlayableTiles DoublesOnEnds(const HandNumbers& hand, const std::vector<TableSideEnumSO*>& ends);

    // Ignores tiles beyond the capacity (more than a full set twice over).
    void Add(DominoTileValues* tile) {
        if (count < Capacity) tiles[static_cast<size_t>(count++)] = tile;
    }
    // Keeps the others in order.
    template <class Predicate>
    void RemoveIf(Predicate remove) {
        int kept = 0;
        for (int i = 0; i < count; ++i)
            if (!remove(tiles[static_cast<size_t>(i)]))
                tiles[static_cast<size_t>(kept++)] = tiles[static_cast<size_t>(i)];
        count = kept;
    }
    // Removes the hand's unique tiles (the last carrier of one of their numbers).
    void RemoveUniques(const HandNumbers& hand);

    int Count() const { return count; }
    bool Empty() const { return count == 0; }
    DominoTileValues* operator[](int i) const { return tiles[static_cast<size_t>(i)]; }
    DominoTileValues* const* begin() const { return tiles.data(); }
    DominoTileValues* const* end() const { return tiles.data() + count; }

private:
    // Only the first `count` are ever read, so the rest stays unwritten
    // (clearing 64 pointers for every list cost more than filling it).
    std::array<DominoTileValues*, Capacity> tiles;
    int count = 0;
};

// The number of an end right now.
inline int EndNumber(const TableSideEnumSO* end) { return end->tableSideValue.Value(); }
// The first end, in array order, that the tile fits; null when none.
TableSideEnumSO* FirstEndThatFits(const DominoTileValues* tile, const std::vector<TableSideEnumSO*>& ends);
// The first tile of the hand that fits some end, on the first end it fits.
std::optional<TurnPlayDecision> FirstPlayableTile(const DominoesRuntimeSetSO& hand,
                                                  const std::vector<TableSideEnumSO*>& ends);
// The first tile of the hand that fits `end` and is unique (the last carrier
// of one of its numbers in the hand) or not, as `unique` asks.
std::optional<TurnPlayDecision> FirstOnEnd(const HandNumbers& hand, TableSideEnumSO* end, bool unique);
