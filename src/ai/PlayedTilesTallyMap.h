#pragma once

#include <cstdint>
#include <vector>

#include "model/DominoValues.h"

// Which tiles one seat may still hold, as seen by a computer seat: a-b is
// still possible while bit b of row a is set. Kept symmetric (a-b and b-a).
class PlayedTilesTallyMap {
public:
    void removeTile(DominoValues domino) { removeTile(domino.firstValue, domino.secondValue); }
    // Numbers outside 0..6 are ignored (they name no tile).
    void removeTile(int firstValue, int secondValue) {
        if (!IsPip(firstValue) || !IsPip(secondValue)) return;
        rows[firstValue] = static_cast<uint8_t>(rows[firstValue] & ~(1u << secondValue));
        rows[secondValue] = static_cast<uint8_t>(rows[secondValue] & ~(1u << firstValue));
    }
    // The seat holds no tile of `number`.
    void removeCompleteSuit(int number);
    // The numbers whose whole row is empty, ascending: the numbers the seat is
    // known not to hold.
    std::vector<int> getListOfPassNumbers() const;

    // The same numbers as a bit set (bit n for number n), for the turn path,
    // which must not allocate.
    uint8_t PassNumbersMask() const;
    bool MayHoldTile(int firstValue, int secondValue) const {
        return IsPip(firstValue) && IsPip(secondValue) && (rows[firstValue] >> secondValue & 1u) != 0;
    }

private:
    static bool IsPip(int n) { return n >= 0 && n <= 6; }

    static constexpr uint8_t AllTiles = 0x7f;
    uint8_t rows[7] = {AllTiles, AllTiles, AllTiles, AllTiles, AllTiles, AllTiles, AllTiles};
};
