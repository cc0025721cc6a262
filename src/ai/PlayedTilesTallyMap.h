#pragma once

#include <cstdint>
#include <vector>

#include "model/DominoValues.h"

// Which tiles one seat may still hold, as seen by a computer seat: true where
// the tile a-b is still possible. Kept symmetric ([a][b] == [b][a]).
class PlayedTilesTallyMap {
public:
    PlayedTilesTallyMap();

    void removeTile(DominoValues domino);
    // Numbers outside 0..6 are ignored (they name no tile).
    void removeTile(int firstValue, int secondValue);
    // The seat holds no tile of `number`.
    void removeCompleteSuit(int number);
    // The numbers whose whole row is false, ascending: the numbers the seat is
    // known not to hold.
    std::vector<int> getListOfPassNumbers() const;

    // The same numbers as a bit set (bit n for number n), for the turn path,
    // which must not allocate.
    uint8_t PassNumbersMask() const;
    bool MayHoldTile(int firstValue, int secondValue) const;

private:
    bool tileMap[7][7];
};
