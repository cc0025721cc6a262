#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "game/MatchTraceSO.h"

// Tells a headless run's reader how each round went, one line a round:
//   Round 2: team B won, seat 1 went out with a capicua: 31 points; bonuses: capicua +25 (B); score A 40, B 81.
// A round's line is written once its bonuses are known: at the next deal, at
// the match's end, or when the run stops (Flush).
class RoundReport {
public:
    explicit RoundReport(std::FILE* out) : out_(out) {}

    void Observe(const MatchEvent& event);
    // Writes the line of a round that ended and was not written yet.
    void Flush();

private:
    struct Bonus {
        std::string kind;
        int team = -1;
        int points = 0;
    };

    std::FILE* out_;
    std::vector<Bonus> bonuses_;       // of the round under way
    bool ended_ = false;               // the round has ended; its line is pending
    MatchEvent end_;                   // its round_end event
    std::array<int, 2> scores_{0, 0};  // after its last bonus
};
