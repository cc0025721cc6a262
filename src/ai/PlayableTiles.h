#pragma once

#include <optional>
#include <vector>

#include "model/TableSideEnumSO.h"
#include "model/TurnPlayDecision.h"

class DominoTileValues;
class DominoesRuntimeSetSO;
class SeatedPlayerMemoryAnalizerSO;
class TableSideEnumSO;
class TurnDecisionContext;

// What the computer players ask about the tiles a hand can play.

// The number of an end right now.
inline int EndNumber(const TableSideEnumSO* end) { return end->tableSideValue.Value(); }
// The first end, in array order, that the tile fits; null when none.
TableSideEnumSO* FirstEndThatFits(const DominoTileValues* tile, const std::vector<TableSideEnumSO*>& ends);
// The first tile of the hand that fits some end, on the first end it fits.
std::optional<TurnPlayDecision> FirstPlayableTile(const DominoesRuntimeSetSO& hand,
                                                  const std::vector<TableSideEnumSO*>& ends);
// The first tile of the decision's hand that fits `end` (one of its ends) and
// is unique (the last carrier of one of its numbers in the hand) or not, as
// `unique` asks.
std::optional<TurnPlayDecision> FirstOnEnd(TurnDecisionContext& turn, TableSideEnumSO* end, bool unique);
// The same on the end the analyser suggests (`suggested`) or the other one,
// which is asked for only when some end has such a tile.
std::optional<TurnPlayDecision> FirstOnAnalysedEnd(TurnDecisionContext& turn,
                                                   const SeatedPlayerMemoryAnalizerSO& analyser, bool suggested,
                                                   bool unique);
