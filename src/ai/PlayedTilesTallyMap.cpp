#include "ai/PlayedTilesTallyMap.h"

std::vector<int> PlayedTilesTallyMap::getListOfPassNumbers() const {
    std::vector<int> numbers;
    const uint8_t mask = PassNumbersMask();
    for (int n = 0; n < 7; ++n)
        if (mask & (1u << n)) numbers.push_back(n);
    return numbers;
}

uint8_t PlayedTilesTallyMap::PassNumbersMask() const {
    uint8_t mask = 0;
    for (int n = 0; n < 7; ++n)
        if ((tiles >> (7 * n) & Row) == 0) mask = static_cast<uint8_t>(mask | (1u << n));
    return mask;
}
