#pragma once

#include <array>
#include <cstdint>

#include "ai/expert/CompactRound.h"
#include "ai/expert/SearchRandom.h"

namespace expert {

// Deals the tiles a seat cannot see to the three other seats, uniformly over
// every deal that agrees with what it has seen: each seat gets exactly as
// many tiles as it holds, and no seat gets a tile with a number it has
// passed on. Tiles are grouped by which seats may hold them; a table of how
// many deals complete each partial one weighs every choice, so the draw is
// exact (no rejection, no bias towards the first seats).
class DealSampler {
public:
    // False when no deal fits the constraints (the record must be wrong).
    bool Prepare(TileMask hidden, const std::array<int, 3>& seats, const std::array<int, 3>& counts,
                 const std::array<uint8_t, 3>& lacks);
    // Writes the three seats' hands into `hands` (the others are left alone).
    void Sample(SearchRandom& random, std::array<TileMask, 4>& hands) const;

private:
    static constexpr int kMaxHand = 7;
    struct Group {
        uint8_t seatsAllowed = 0;  // bit i: the i-th of the three seats may hold these tiles
        int8_t size = 0;
        std::array<int8_t, kTileCount> tiles{};
    };
    std::array<Group, 7> groups_{};
    int groupCount_ = 0;
    std::array<int, 3> seats_{};
    std::array<int, 3> counts_{};
    std::array<int, 8> remaining_{};  // tiles in groups g and after
    // completions_[g][a][b]: deals of groups g.. into room a, b and the rest for the third seat.
    double completions_[8][kMaxHand + 1][kMaxHand + 1] = {};
};

}  // namespace expert
