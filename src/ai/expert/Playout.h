#pragma once

#include <array>
#include <cstdint>

#include "ai/expert/CompactRound.h"
#include "ai/expert/SearchRandom.h"

namespace expert {

// How the seats play in a search's playouts.
enum class PlayoutPolicy : uint8_t {
    // One-move rules of thumb: doubles early, heavy tiles first, keep a
    // variety of numbers, follow the partner's numbers, block the numbers
    // the opponents passed on.
    Heuristic,
    // A legal move drawn uniformly.
    Random,
    // The heuristic, also reading the hands a playout has dealt: whether
    // the next opponent is blocked, whether the partner can follow.
    Informed,
};

// A round played out: the compact round plus what the seats have shown in
// it (numbers passed on, numbers their plays left showing), which the
// heuristic reads. A seat's choice uses only its own hand and what was shown.
struct PlayoutRound {
    CompactRound round;
    std::array<uint8_t, 4> lacks{};
    std::array<uint8_t, 4> offered{};

    // The heuristic's move for the seat to move (which must have one).
    Move HeuristicMove(bool informed = false) const;
    // Plays the move or passes, keeping what the seats showed.
    void Play(Move move, const RoundRules& rules);
    void Pass(const RoundRules& rules);
    // Plays to the end of the round.
    void PlayOut(PlayoutPolicy policy, const RoundRules& rules, SearchRandom& random);
};

}  // namespace expert
