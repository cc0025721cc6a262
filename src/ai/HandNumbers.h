#pragma once

#include <array>
#include <vector>

class DominoTileValues;
class DominoesRuntimeSetSO;

// A hand's tiles with their two numbers read once, and how many tiles carry
// each pip number, taken in one pass: what the play actions ask of the hand
// many times a turn, with the same answers as the hand's own queries.
class HandNumbers {
public:
    struct Tile {
        DominoTileValues* tile;
        int first;
        int second;

        // As tile->ResultingSideNumberForPlayingOnNumber(number).
        int ResultingSideNumber(int number) const {
            if (number >= 0) return number == first ? second : number == second ? first : -1;
            return ResultingSideNumberOnWildcard(number);
        }
        int ResultingSideNumberOnWildcard(int number) const;
    };

    void Read(const DominoesRuntimeSetSO& hand);
    const DominoesRuntimeSetSO* Hand() const { return hand; }
    // In hand order.
    const std::vector<Tile>& Tiles() const { return tiles; }
    // The doubles among them, in hand order.
    const std::vector<Tile>& Doubles() const { return doubles; }

    // As hand.GetAmountOfDominoesInSetWithNumber(number); numbers outside
    // 0..6 are asked of the hand.
    int TilesWithNumber(int number) const;
    // As hand.DominoTileHasLastOfNumberInSet(tile).
    bool IsLastOfANumber(const DominoTileValues* tile) const;
    bool IsLastOfANumber(const Tile& tile) const;
    // As hand.SetContainsDominoWithValues(first, second).
    bool HoldsTile(int first, int second) const;
    // As hand.SetContainsDoubleForNumber(number).
    bool HoldsDouble(int number) const;

private:
    const DominoesRuntimeSetSO* hand = nullptr;
    std::vector<Tile> tiles;  // both refilled on every read, so their room is kept
    std::vector<Tile> doubles;
    std::array<int, 7> counts{};
};
