#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ai/expert/CompactRound.h"

namespace expert {

// One move of the round as every seat saw it: a play (tile and end) or a pass.
struct ObservedTurn {
    int8_t seat = 0;
    int8_t tile = -1;  // -1: a pass
    int8_t end = 0;    // the end a play named; the round's first tile goes to the centre whatever it names
    bool IsPass() const { return tile < 0; }
};

// Everything one seat may know when it is to move, and nothing else: its own
// hand, the round's moves so far, how many tiles each hand holds, the scores
// and the rules. The other hands are not in it.
struct RoundObservation {
    int seat = 0;
    TileMask hand = 0;
    std::array<int8_t, 2> ends{-1, -1};  // as the table shows them now
    std::array<int8_t, 4> counts{7, 7, 7, 7};
    std::vector<ObservedTurn> turns;  // this round's moves, in order
    std::array<int16_t, 2> scores{};  // the teams' scores now, this round's bonuses included
    RoundRules rules;
};

// What the moves of an observation add up to: the line, the tiles gone, the
// numbers each seat has shown it lacks, the numbers each seat chose to leave
// open, and the bonus observer's progress.
struct PublicRound {
    TileMask played = 0;
    std::array<uint8_t, 4> lacks{};    // numbers (bit n) a seat passed on
    std::array<uint8_t, 4> offered{};  // numbers a seat's plays left showing
    CompactRound round;                // hands empty: ends, seat, bonus progress, scores
};

// Replays the observation's moves. False when they do not add up (a tile
// played twice or held, a play that does not fit, counts or ends that
// disagree with the table): such an observation is not searched.
bool ReplayPublicRound(const RoundObservation& observation, PublicRound& out);

}  // namespace expert
