#include "ai/TurnDecisionContext.h"

#include <algorithm>

#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"

[[gnu::hot]] void TurnDecisionContext::ReadPosition() {
    room_.numbers.Read(hand_);
    // Sized once: the brain's ends do not change.
    const size_t count = ends_.size();
    if (room_.ends.size() != count) room_.ends.resize(count);
    for (size_t e = 0; e < count; ++e) {
        const int number = ends_[e]->tableSideValue.Value();
        room_.ends[e] = {number, room_.numbers.FittingOn(number)};
    }
}

namespace {
// A pip's own slot; 7 for a number that is no pip.
size_t SlotOf(int n) { return static_cast<unsigned>(n) <= 6u ? static_cast<size_t>(n) : 7; }
}  // namespace

[[gnu::hot]] int TurnDecisionContext::TilesWithNumberIn(const DominoesRuntimeSetSO& set, int number) {
    if (number < 0 || number > 6 || (countedSet_ && countedSet_ != &set))
        return set.GetAmountOfDominoesInSetWithNumber(number);
    if (!countedSet_) {
        // A tile carries a pip number when it shows it: a double counts once.
        // Without a branch on the numbers (see HandNumbers::Read): numbers
        // that are no pip are counted in slot 7, which is dropped.
        std::array<int, 8> counted{};
        for (const DominoTileValues* tile : set.items) {
            const int first = tile->firstValue.Value(), second = tile->secondValue.Value();
            ++counted[SlotOf(first)];
            counted[SlotOf(second)] += static_cast<int>(second != first);
        }
        std::copy_n(counted.begin(), room_.setCounts.size(), room_.setCounts.begin());
        countedSet_ = &set;
    }
    return room_.setCounts[static_cast<size_t>(number)];
}

int TurnDecisionContext::NumberNow(const TableSideEnumSO* end) { return end->tableSideValue.Value(); }

[[gnu::hot]] void TurnDecisionContext::SuggestNow(const SeatedPlayerMemoryAnalizerSO& analyser) {
    suggested_ = analyser.GetSuggestedSideToPlayOnForPlayer(&memory_, ends_);
    suggestedBy_ = &analyser;
}

TableSideEnumSO* TurnDecisionContext::DiscouragedEnd(const SeatedPlayerMemoryAnalizerSO& analyser) {
    TableSideEnumSO* const suggested = SuggestedEnd(analyser);
    if (ends_.size() == 1) return suggested;
    return suggested == ends_[0] ? ends_[1] : ends_[0];
}
