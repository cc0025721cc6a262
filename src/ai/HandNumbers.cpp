#include "ai/HandNumbers.h"

#include <algorithm>

#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TileNumbers.h"

int HandNumbers::Tile::ResultingSideNumberOnWildcard(int number) const {
    if (!tile_numbers::Fits(first, second, number)) return -1;
    return number == first ? second : first;
}

[[gnu::hot]] void HandNumbers::Read(const DominoesRuntimeSetSO& hand) {
    // Worked on locals: stores through `tiles` could otherwise alias them.
    // Without a branch on the numbers (they are data no branch predictor
    // learns): a number that is no pip goes to slot 7, which is then dropped,
    // and a double's second number marks its tile again and counts nothing.
    // Tiles past the 64th are not read.
    const auto items = hand.items.begin();
    const int read = static_cast<int>(std::min<size_t>(hand.items.size(), Capacity));
    std::array<Mask, 8> carrying{};
    std::array<int, 8> counted{};
    Mask doublesRead = 0;
    for (int i = 0; i < read; ++i) {
        DominoTileValues* const tile = items[i];
        const int first = tile->firstValue.Value(), second = tile->secondValue.Value();
        const Mask bit = Mask{1} << i;
        tiles[static_cast<size_t>(i)] = Tile{tile, first, second};
        const size_t a = SlotOf(first), b = SlotOf(second);
        carrying[a] |= bit;
        carrying[b] |= bit;
        ++counted[a];
        // Arithmetic rather than a choice, which the compiler turns into a branch.
        counted[b] += static_cast<int>(second != first);
        doublesRead |= bit & (Mask{0} - static_cast<Mask>(first == second));
    }
    count = read;
    // Every tile shows two pip numbers when slot 7 holds none.
    pipsOnly = carrying[7] == 0;
    std::copy_n(carrying.begin(), carriers.size(), carriers.begin());
    std::copy_n(counted.begin(), counts.size(), counts.begin());
    doubles = doublesRead;
    // A tile is unique when it is the only carrier of one of its numbers.
    if (pipsOnly) {
        Mask only = 0;
        for (size_t n = 0; n < carriers.size(); ++n)
            only |= carriers[n] & (Mask{0} - static_cast<Mask>(counts[n] == 1));
        uniques = only;
    } else {
        uniques = Where([this](const Tile& t) { return IsLastOfANumber(t); });
    }
}

HandNumbers::Mask HandNumbers::FittingOnNoPip(int number) const {
    // -2 takes only the double six and other negative numbers take every
    // tile (tile_numbers::Fits).
    if (number < 0 && number != -2) return All();
    if (pipsOnly) return number == -2 ? carriers[6] & doubles : 0;
    return Where([number](const Tile& t) { return tile_numbers::Fits(t.first, t.second, number); });
}

HandNumbers::Mask HandNumbers::LeavingNoPip(int number, int leaves) const {
    // A pip tile played on a pip leaves a pip.
    if (IsPip(number) && pipsOnly) return 0;
    return Where([number, leaves](const Tile& t) {
        return tile_numbers::Fits(t.first, t.second, number) && t.ResultingSideNumber(number) == leaves;
    });
}

bool HandNumbers::IsLastOfANumber(const DominoTileValues* tile) const {
    return IsLastOfANumber(Tile{nullptr, tile_numbers::First(tile), tile_numbers::Second(tile)});
}

bool HandNumbers::IsLastOfANumber(const Tile& tile) const {
    if (TilesWithNumber(tile.first) == 1) return true;
    if (tile.first == tile.second) return false;
    return TilesWithNumber(tile.second) == 1;
}

[[gnu::hot]] bool HandNumbers::HoldsTile(int first, int second) const {
    // The same pair either way round, as DominoValues compares them.
    if (IsPip(first) && IsPip(second)) return Leaving(first, second) != 0;
    return Where([first, second](const Tile& t) {
               return (t.first == first && t.second == second) || (t.first == second && t.second == first);
           }) != 0;
}
