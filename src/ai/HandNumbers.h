#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

class DominoTileValues;
class DominoesRuntimeSetSO;

// A hand's tiles with their two numbers read once, and which tiles carry each
// pip number, as masks over the tiles' places in the hand: what the play
// actions ask of the hand many times a turn (which tiles fit an end, which
// one leaves a number open there, how many carry a number), answered from
// the masks without walking the hand again. The same answers as the hand's
// own queries; tiles whose numbers are no pip (made-up tiles) are answered
// by a walk.
class HandNumbers {
public:
    // Bit i: the hand's i-th tile. The set has 28 tiles (pips are bounded
    // 0..6 at load), so a hand never comes near the 64 the masks hold; tiles
    // past the 64th are not read.
    using Mask = uint64_t;
    static constexpr int Capacity = 64;

    struct Tile {
        DominoTileValues* tile;
        int first;
        int second;

        bool IsDouble() const { return first == second; }
        // As tile->ResultingSideNumberForPlayingOnNumber(number).
        int ResultingSideNumber(int number) const {
            if (number >= 0) return number == first ? second : number == second ? first : -1;
            return ResultingSideNumberOnWildcard(number);
        }
        int ResultingSideNumberOnWildcard(int number) const;
    };

    void Read(const DominoesRuntimeSetSO& hand);

    int Count() const { return count; }
    const Tile& operator[](int i) const { return tiles[static_cast<size_t>(i)]; }
    // The first tile (lowest place) of a mask; the mask must not be empty.
    const Tile& FirstOf(Mask mask) const { return (*this)[std::countr_zero(mask)]; }

    Mask All() const { return count == Capacity ? ~Mask{0} : (Mask{1} << count) - 1; }
    Mask Doubles() const { return doubles; }
    // The last carriers in the hand of one of their numbers.
    Mask Uniques() const { return uniques; }
    // The tiles that can be played on an end showing `number`.
    Mask FittingOn(int number) const {
        return IsPip(number) ? carriers[static_cast<size_t>(number)] : FittingOnNoPip(number);
    }
    // Those of them that leave `leaves` open on that end once played there.
    Mask Leaving(int number, int leaves) const {
        if (!IsPip(number) || !IsPip(leaves)) return LeavingNoPip(number, leaves);
        // The number-leaves tile: a double when they are one number.
        // Chosen by a mask: the numbers are data the branch predictor does not learn.
        const Mask same = Mask{0} - static_cast<Mask>(number == leaves);
        const Mask carrying = carriers[static_cast<size_t>(number)];
        return carrying & ((doubles & same) | (carriers[static_cast<size_t>(leaves)] & ~same));
    }

    // As hand.GetAmountOfDominoesInSetWithNumber(number).
    int TilesWithNumber(int number) const {
        return IsPip(number) ? counts[static_cast<size_t>(number)] : std::popcount(FittingOn(number));
    }
    // As hand.DominoTileHasLastOfNumberInSet(tile).
    bool IsLastOfANumber(const DominoTileValues* tile) const;
    bool IsLastOfANumber(const Tile& tile) const;
    // As hand.SetContainsDominoWithValues(first, second).
    bool HoldsTile(int first, int second) const;
    // As hand.SetContainsDoubleForNumber(number).
    bool HoldsDouble(int number) const { return (FittingOn(number) & doubles) != 0; }

private:
    static bool IsPip(int n) { return n >= 0 && n <= 6; }
    // A pip's own slot; 7 for a number that is no pip.
    static size_t SlotOf(int n) { return static_cast<unsigned>(n) <= 6u ? static_cast<size_t>(n) : 7; }
    Mask FittingOnNoPip(int number) const;
    Mask LeavingNoPip(int number, int leaves) const;
    // The tiles whose place the predicate accepts, by walking them.
    template <class Predicate>
    Mask Where(Predicate accept) const {
        Mask mask = 0;
        for (int i = 0; i < count; ++i)
            if (accept(tiles[static_cast<size_t>(i)])) mask |= Mask{1} << i;
        return mask;
    }

    // In hand order; only the first `count` are read.
    std::array<Tile, Capacity> tiles;
    int count = 0;
    bool pipsOnly = true;            // every tile shows two pip numbers
    std::array<Mask, 7> carriers{};  // carriers[n]: the tiles showing the pip n
    // counts[n]: how many they are, counted as they are read (for plain
    // x86-64 a population count is a library call).
    std::array<int, 7> counts{};
    Mask doubles = 0;
    Mask uniques = 0;
};
