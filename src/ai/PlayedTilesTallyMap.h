#pragma once

#include <cstdint>
#include <vector>

#include "model/DominoValues.h"

// Which tiles one seat may still hold, as seen by a computer seat: a-b is
// still possible while bit 7a+b is set. Kept symmetric (a-b and b-a).
class PlayedTilesTallyMap {
public:
    void removeTile(DominoValues domino) { removeTile(domino.firstValue, domino.secondValue); }
    // Numbers outside 0..6 are ignored (they name no tile).
    void removeTile(int firstValue, int secondValue) { removeTiles(TileBits(firstValue, secondValue)); }
    // Removes every tile of `tileBits` (TileBits of each, or-ed together):
    // the same as removing them one by one.
    void removeTiles(uint64_t tileBits) { tiles &= ~tileBits; }
    // The bits of a-b and b-a; none for numbers outside 0..6.
    static uint64_t TileBits(int firstValue, int secondValue) {
        return IsPip(firstValue) && IsPip(secondValue) ? Bit(firstValue, secondValue) | Bit(secondValue, firstValue)
                                                       : 0;
    }
    // The seat holds no tile of `number`.
    void removeCompleteSuit(int number) { removeTiles(SuitBits(number)); }
    // The bits of every tile carrying `number`; none for a number outside 0..6.
    static uint64_t SuitBits(int number) { return IsPip(number) ? Row << (7 * number) | Column << number : 0; }
    // The numbers whose whole row is empty, ascending: the numbers the seat is
    // known not to hold.
    std::vector<int> getListOfPassNumbers() const;

    // The same numbers as a bit set (bit n for number n), for the turn path,
    // which must not allocate.
    uint8_t PassNumbersMask() const;
    bool MayHoldTile(int firstValue, int secondValue) const {
        return IsPip(firstValue) && IsPip(secondValue) && (tiles & Bit(firstValue, secondValue)) != 0;
    }

private:
    static bool IsPip(int n) { return n >= 0 && n <= 6; }
    static uint64_t Bit(int a, int b) { return uint64_t{1} << (7 * a + b); }

    static constexpr uint64_t Row = 0x7f;              // a-0 .. a-6 for a = 0
    static constexpr uint64_t Column = 0x40810204081;  // 0-b .. 6-b for b = 0
    uint64_t tiles = (uint64_t{1} << 49) - 1;          // every tile possible
};
