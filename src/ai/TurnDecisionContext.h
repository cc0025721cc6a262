#pragma once

#include <array>
#include <vector>

#include "ai/HandNumbers.h"

class DominoesRuntimeSetSO;
class SeatedPlayerMemoryAnalizerSO;
class SeatedPlayerMemorySO;
class TableSideEnumSO;

// Storage a decision reads its position into, lent by the decision's owner
// so that a decision allocates nothing once the room has grown. What it
// holds is read afresh by every decision, never carried to the next one.
struct TurnDecisionRoom {
    // An open end as the decision found it: its number and the tiles that fit it.
    struct End {
        int number;
        HandNumbers::Mask fits;
    };
    HandNumbers numbers;
    std::vector<End> ends;  // in the order of the decision's ends
    // How many tiles of one other set (the table's) carry each pip number.
    std::array<int, 7> setCounts{};
};

// What one decision of a computer seat works from: its hand, the open ends
// and its memory of the round, with what several play rules ask of them
// worked out once: the hand's numbers, the ends' numbers and the tiles that
// fit each end when the context is made (every decision's rules ask them),
// the end an analyser suggests and another set's counts on the first ask. The brain makes one
// for each decision and drops it with the decision; play rules change nothing
// it reads, so what it keeps holds for the whole decision and never reaches
// the next one.
class TurnDecisionContext {
public:
    using Mask = HandNumbers::Mask;

    TurnDecisionContext(DominoesRuntimeSetSO& hand, const std::vector<TableSideEnumSO*>& ends,
                        SeatedPlayerMemorySO& memory, TurnDecisionRoom& room)
        : hand_(hand), ends_(ends), memory_(memory), room_(room) {
        ReadPosition();
    }
    TurnDecisionContext(const TurnDecisionContext&) = delete;
    TurnDecisionContext& operator=(const TurnDecisionContext&) = delete;

    DominoesRuntimeSetSO& Hand() const { return hand_; }
    // One or two ends, as the brain was configured.
    const std::vector<TableSideEnumSO*>& Ends() const { return ends_; }
    SeatedPlayerMemorySO& Memory() const { return memory_; }

    // The hand's tiles and numbers.
    const HandNumbers& Numbers() const { return room_.numbers; }
    // The number the e-th end of Ends() shows, and the hand's tiles that fit it.
    int EndNumber(size_t e) const { return room_.ends[e].number; }
    Mask EndFits(size_t e) const { return room_.ends[e].fits; }
    // The same for an end named by itself (read afresh if it is not one of Ends()).
    int NumberOf(const TableSideEnumSO* end) const {
        // Found by selection: which end a rule names (the suggested one) is
        // data the branch predictor does not learn. The brain's two ends
        // first; an end named twice gives its first place.
        if (ends_.size() == 2) {
            const bool first = ends_[0] == end;
            if (!first && ends_[1] != end) return NumberNow(end);
            return first ? room_.ends[0].number : room_.ends[1].number;
        }
        int number = 0;
        bool found = false;
        for (size_t e = ends_.size(); e-- > 0;) {
            const bool here = ends_[e] == end;
            number = here ? room_.ends[e].number : number;
            found = found || here;
        }
        return found ? number : NumberNow(end);
    }
    Mask FitsOn(const TableSideEnumSO* end) const { return Numbers().FittingOn(NumberOf(end)); }
    // The tiles that fit some end, and those that leave `number` open on the
    // end they are played on. A rule that plays only such tiles on an end an
    // analyser names has nothing to play on any end when they are none, and
    // need not ask which end (the analyser changes nothing).
    Mask FitsSomeEnd() const {
        Mask fits = 0;
        for (const TurnDecisionRoom::End& end : room_.ends) fits |= end.fits;
        return fits;
    }
    Mask LeavingOnSomeEnd(int number) const {
        Mask leaving = 0;
        for (const TurnDecisionRoom::End& end : room_.ends) leaving |= Numbers().Leaving(end.number, number);
        return leaving;
    }

    // As set.GetAmountOfDominoesInSetWithNumber(number), for a set other than
    // the hand (the tiles on the table): one set's pip counts are taken in one
    // pass on the first ask and kept for the decision; other sets and numbers
    // that are no pip are asked of the set.
    int TilesWithNumberIn(const DominoesRuntimeSetSO& set, int number);

    // The open end `analyser` suggests for the seat, and the other one (the
    // only end when there is one).
    TableSideEnumSO* SuggestedEnd(const SeatedPlayerMemoryAnalizerSO& analyser) {
        // Asked by several rules of a decision, of one analyser.
        if (suggestedBy_ != &analyser) SuggestNow(analyser);
        return suggested_;
    }
    TableSideEnumSO* DiscouragedEnd(const SeatedPlayerMemoryAnalizerSO& analyser);

private:
    void ReadPosition();
    void SuggestNow(const SeatedPlayerMemoryAnalizerSO& analyser);
    static int NumberNow(const TableSideEnumSO* end);

    DominoesRuntimeSetSO& hand_;
    const std::vector<TableSideEnumSO*>& ends_;
    SeatedPlayerMemorySO& memory_;

    TurnDecisionRoom& room_;
    const DominoesRuntimeSetSO* countedSet_ = nullptr;           // whose counts room_.setCounts holds
    const SeatedPlayerMemoryAnalizerSO* suggestedBy_ = nullptr;  // null until an analyser is asked
    TableSideEnumSO* suggested_ = nullptr;
};
