#include "ai/HandNumbers.h"

#include "model/DominoesRuntimeSetSO.h"
#include "model/TileNumbers.h"

namespace {
bool IsPip(int n) { return n >= 0 && n <= 6; }
}  // namespace

int HandNumbers::Tile::ResultingSideNumberOnWildcard(int number) const {
    if (!tile_numbers::Fits(first, second, number)) return -1;
    return number == first ? second : first;
}

void HandNumbers::Read(const DominoesRuntimeSetSO& readHand) {
    hand = &readHand;
    tiles.clear();
    doubles.clear();
    counts.fill(0);
    // A tile fits a pip number when it shows it: a double counts once.
    for (DominoTileValues* tile : readHand.items) {
        const int first = tile_numbers::First(tile), second = tile_numbers::Second(tile);
        tiles.push_back(Tile{tile, first, second});
        if (first == second) doubles.push_back(Tile{tile, first, second});
        if (IsPip(first)) ++counts[static_cast<size_t>(first)];
        if (second != first && IsPip(second)) ++counts[static_cast<size_t>(second)];
    }
}

int HandNumbers::TilesWithNumber(int number) const {
    return IsPip(number) ? counts[static_cast<size_t>(number)] : hand->GetAmountOfDominoesInSetWithNumber(number);
}

bool HandNumbers::IsLastOfANumber(const DominoTileValues* tile) const {
    return IsLastOfANumber(Tile{nullptr, tile_numbers::First(tile), tile_numbers::Second(tile)});
}

bool HandNumbers::IsLastOfANumber(const Tile& tile) const {
    if (TilesWithNumber(tile.first) == 1) return true;
    if (tile.first == tile.second) return false;
    return TilesWithNumber(tile.second) == 1;
}

bool HandNumbers::HoldsTile(int first, int second) const {
    // The same pair either way round, as DominoValues compares them.
    for (const Tile& t : tiles)
        if ((t.first == first && t.second == second) || (t.first == second && t.second == first)) return true;
    return false;
}

bool HandNumbers::HoldsDouble(int number) const {
    for (const Tile& t : tiles)
        if (t.first == t.second && tile_numbers::Fits(t.first, t.second, number)) return true;
    return false;
}
