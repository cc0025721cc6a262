#include "ai/PlayedTilesTallyMap.h"

std::vector<int> PlayedTilesTallyMap::getListOfPassNumbers() const {
    std::vector<int> numbers;
    const uint8_t mask = PassNumbersMask();
    for (int n = 0; n < 7; ++n)
        if (mask & (1u << n)) numbers.push_back(n);
    return numbers;
}

uint8_t PlayedTilesTallyMap::PassNumbersMask() const {
    // Without a branch on the rows: each row's bits are folded into its
    // first bit (bits 7n .. 7n+6 into 7n), and the seven first bits are
    // gathered by one product into bits 42 .. 48 (7n lands on 42 + n; every
    // other term of the product lands below 42 on a bit of its own, or above
    // 48, so no carry reaches them).
    uint64_t any = tiles | tiles >> 1;
    any |= any >> 2;
    any |= any >> 3;
    constexpr uint64_t FirstBits = 0x40810204081;  // 7n for n = 0 .. 6
    constexpr uint64_t Gather = uint64_t{1} << 42 | uint64_t{1} << 36 | uint64_t{1} << 30 | uint64_t{1} << 24 |
                                uint64_t{1} << 18 | uint64_t{1} << 12 | uint64_t{1} << 6;
    const uint64_t rowsHeld = ((any & FirstBits) * Gather) >> 42 & Row;
    return static_cast<uint8_t>(~rowsHeld & Row);
}
