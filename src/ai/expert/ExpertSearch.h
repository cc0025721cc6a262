#pragma once

#include <array>
#include <cstdint>

#include "ai/expert/MatchWinChances.h"
#include "ai/expert/Playout.h"
#include "ai/expert/RoundObservation.h"

namespace expert {

struct SearchSettings {
    // Deals sampled per decision; every candidate move is played out on each.
    int samples = 48;
    PlayoutPolicy policy = PlayoutPolicy::Heuristic;
    // After half the samples only this many of the best candidates are
    // played out further (0: all of them all the way).
    int keepAfterHalf = 0;
    // A safety cap on one decision's wall time, in microseconds: sampling
    // stops early once it is spent. Set far above what the samples take, so
    // that it never decides (a decision that hits it would not replay).
    int timeBudgetMicroseconds = 1'000'000;
    // Points a won (or lost) match is worth on top of the round's points.
    double matchWinWeight = 100;
    // When set (and for the observation's winning score), a playout is worth
    // the chance of winning the match from the scores it ends at, instead of
    // its points.
    const MatchWinChances* matchChances = nullptr;
    // Mixed into every decision's seed.
    uint64_t salt = 0;
};

struct SearchReport {
    int candidates = 0;  // distinct moves weighed (1: nothing to search)
    // When searched: each distinct move and its mean result for the team over
    // the deals played out (points won minus lost, a match win weighed in).
    std::array<Move, 14> moves{};
    std::array<double, 14> means{};
    int samples = 0;  // deals played out
    bool searched = false;
    bool budgetHit = false;
    bool inconsistent = false;  // the moves did not add up; the heuristic chose
};

// The best move for the observing seat: each distinct legal move is played
// out over the same sampled deals, and the one with the best mean result for
// the seat's team is chosen (the chance of winning the match from the scores
// a playout ends at, with `matchChances`; else points won minus points lost,
// bonuses included, a won or lost match weighed on top); ties go to the
// earlier move. The
// observation must leave the seat a legal move. The result depends only on
// the observation and the settings.
Move ChooseMove(const RoundObservation& observation, const SearchSettings& settings, SearchReport* report = nullptr);

// The seed a decision draws from: a hash of the whole observation and the salt.
uint64_t DecisionSeed(const RoundObservation& observation, uint64_t salt);

}  // namespace expert
