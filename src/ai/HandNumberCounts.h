#pragma once

#include <array>

class DominoTileValues;
class DominoesRuntimeSetSO;

// How many tiles of a hand carry each pip number, counted in one pass: the
// count and uniqueness questions the play actions ask many times a turn, with
// the same answers as the hand's own queries.
class HandNumberCounts {
public:
    void Count(const DominoesRuntimeSetSO& hand);
    const DominoesRuntimeSetSO* Hand() const { return hand; }

    // As hand.GetAmountOfDominoesInSetWithNumber(number); numbers outside
    // 0..6 are asked of the hand.
    int TilesWithNumber(int number) const;
    // As hand.DominoTileHasLastOfNumberInSet(tile).
    bool IsLastOfANumber(const DominoTileValues* tile) const;

private:
    const DominoesRuntimeSetSO* hand = nullptr;
    std::array<int, 7> counts{};
};
