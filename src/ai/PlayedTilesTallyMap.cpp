#include "ai/PlayedTilesTallyMap.h"

void PlayedTilesTallyMap::removeCompleteSuit(int number) {
    if (!IsPip(number)) return;
    rows[number] = 0;
    for (uint8_t& row : rows) row = static_cast<uint8_t>(row & ~(1u << number));
}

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
        if (rows[n] == 0) mask = static_cast<uint8_t>(mask | (1u << n));
    return mask;
}
