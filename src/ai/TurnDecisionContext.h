#pragma once

#include <vector>

#include "ai/HandNumbers.h"

class DominoesRuntimeSetSO;
class SeatedPlayerMemoryAnalizerSO;
class SeatedPlayerMemorySO;
class TableSideEnumSO;

// What one decision of a computer seat works from: its hand, the open ends
// and its memory of the round, with what several play rules ask of them
// worked out on the first ask (the hand's numbers, the end an analyser
// suggests). The brain makes one for each decision and drops it with the
// decision; play rules change nothing it reads, so what it keeps holds for
// the whole decision and never reaches the next one.
class TurnDecisionContext {
public:
    // `numbersRoom` is only storage, so that a decision reads the hand
    // without allocating: it is read afresh on the decision's first ask.
    TurnDecisionContext(DominoesRuntimeSetSO& hand, const std::vector<TableSideEnumSO*>& ends,
                        SeatedPlayerMemorySO& memory, HandNumbers& numbersRoom)
        : hand_(hand), ends_(ends), memory_(memory), numbers_(numbersRoom) {}
    TurnDecisionContext(const TurnDecisionContext&) = delete;
    TurnDecisionContext& operator=(const TurnDecisionContext&) = delete;

    DominoesRuntimeSetSO& Hand() const { return hand_; }
    // One or two ends, as the brain was configured.
    const std::vector<TableSideEnumSO*>& Ends() const { return ends_; }
    SeatedPlayerMemorySO& Memory() const { return memory_; }

    // The hand's tiles and number counts.
    const HandNumbers& Numbers() {
        if (!numbersRead_) {
            numbers_.Read(hand_);
            numbersRead_ = true;
        }
        return numbers_;
    }
    // The open end `analyser` suggests for the seat, and the other one (the
    // only end when there is one).
    TableSideEnumSO* SuggestedEnd(const SeatedPlayerMemoryAnalizerSO& analyser);
    TableSideEnumSO* DiscouragedEnd(const SeatedPlayerMemoryAnalizerSO& analyser);

private:
    DominoesRuntimeSetSO& hand_;
    const std::vector<TableSideEnumSO*>& ends_;
    SeatedPlayerMemorySO& memory_;

    HandNumbers& numbers_;
    bool numbersRead_ = false;
    const SeatedPlayerMemoryAnalizerSO* suggestedBy_ = nullptr;  // null until an analyser is asked
    TableSideEnumSO* suggested_ = nullptr;
};
