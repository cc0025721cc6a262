#include "ai/TurnDecisionContext.h"

#include "ai/SeatedPlayerMemoryAnalizerSO.h"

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
