#pragma once

#include <cstddef>
#include <vector>

namespace expert {

// The chance that a team wins the match from a pair of scores, for judging a
// round's outcome by what it does to the match rather than by its points
// alone: near the end, winning the round at all matters more than by how much.
// A simple model of the rounds to come: each is won by either team with even
// chances, for points drawn from the spread measured over expert matches
// (37 points on average).
class MatchWinChances {
public:
    explicit MatchWinChances(int winningScore = 200);

    int WinningScore() const { return target_; }
    // `own` and `other` are the two teams' scores; at or beyond the winning
    // score of a team that won a round, the match is over.
    double Chance(int own, int other) const {
        if (own >= target_) return 1;
        if (other >= target_) return 0;
        if (own < 0) own = 0;
        if (other < 0) other = 0;
        return chances_[static_cast<std::size_t>(own * target_ + other)];
    }

private:
    int target_;
    std::vector<double> chances_;  // own * target_ + other
};

}  // namespace expert
