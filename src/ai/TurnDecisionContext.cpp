#include "ai/TurnDecisionContext.h"

#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "model/TableSideEnumSO.h"

void TurnDecisionContext::ReadPositionNow() {
    room_.numbers.Read(hand_);
    room_.ends.clear();
    for (const TableSideEnumSO* end : ends_) {
        const int number = end->tableSideValue.Value();
        room_.ends.push_back({number, room_.numbers.FittingOn(number)});
    }
    positionRead_ = true;
}

int TurnDecisionContext::NumberNow(const TableSideEnumSO* end) { return end->tableSideValue.Value(); }

TableSideEnumSO* TurnDecisionContext::SuggestedEnd(const SeatedPlayerMemoryAnalizerSO& analyser) {
    if (suggestedBy_ != &analyser) {
        suggested_ = analyser.GetSuggestedSideToPlayOnForPlayer(&memory_, ends_);
        suggestedBy_ = &analyser;
    }
    return suggested_;
}

TableSideEnumSO* TurnDecisionContext::DiscouragedEnd(const SeatedPlayerMemoryAnalizerSO& analyser) {
    TableSideEnumSO* const suggested = SuggestedEnd(analyser);
    if (ends_.size() == 1) return suggested;
    return suggested == ends_[0] ? ends_[1] : ends_[0];
}
