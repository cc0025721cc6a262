#pragma once

#include <vector>

#include "game/MatchReview.h"

class MatchTraceSO;
struct MatchEvent;

// Writes down a match as it is replayed, step by step, for the review table:
// every hand and the line of play before each move, the move, the scores,
// and each round's end. It reads every hand, so nothing it keeps may reach
// a verdict.
class MatchReviewSteps {
public:
    explicit MatchReviewSteps(const MatchTraceSO& trace) : trace_(trace) {}

    // Follows one event of the trace.
    void Observe(const MatchEvent& event);
    std::vector<ReviewStep>& Steps() { return steps_; }

private:
    std::array<std::vector<DominoValues>, 4> Hands() const;
    void Place(const MatchEvent& play);

    const MatchTraceSO& trace_;
    std::vector<ReviewStep> steps_;
    std::vector<LineTile> line_;
    int turn_ = 0;
};
