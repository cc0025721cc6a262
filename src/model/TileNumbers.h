#pragma once

#include "model/DominoValues.h"

class DominoTileValues;

// The numbers of a tile, for the turn logic that reads them and needs nothing
// else of the tile component (nor the component machinery it is built on):
// the same answers as the component's own methods.
namespace tile_numbers {

// Whether a tile of these two numbers can be played on an end showing
// `value`: -2 takes only the double six, other negative numbers take every tile.
constexpr bool Fits(int first, int second, int value) {
    if (value == -2 && first == 6 && first == second) return true;
    return value == first || value == second || (value < 0 && value != -2);
}

// As written on the tile (the tile creator writes the larger first).
int First(const DominoTileValues* tile);
int Second(const DominoTileValues* tile);
bool IsDouble(const DominoTileValues* tile);
DominoValues Values(const DominoTileValues* tile);
// DominoTileValues::hasValue.
bool HasValue(const DominoTileValues* tile, int value);
// The number the end shows after the tile is played on `numberToPlayOn`; -1
// when it cannot be played there.
int ResultingSideNumber(const DominoTileValues* tile, int numberToPlayOn);

}  // namespace tile_numbers
