#include "ai/PlayedTilesTallyMap.h"

namespace {
bool IsPip(int n) { return n >= 0 && n <= 6; }
}  // namespace

PlayedTilesTallyMap::PlayedTilesTallyMap() {
    for (auto& row : tileMap)
        for (bool& entry : row) entry = true;
}

void PlayedTilesTallyMap::removeTile(DominoValues domino) { removeTile(domino.firstValue, domino.secondValue); }

void PlayedTilesTallyMap::removeTile(int firstValue, int secondValue) {
    // An out-of-range number would write outside the map.
    if (!IsPip(firstValue) || !IsPip(secondValue)) return;
    tileMap[firstValue][secondValue] = false;
    tileMap[secondValue][firstValue] = false;
}

void PlayedTilesTallyMap::removeCompleteSuit(int number) {
    if (!IsPip(number)) return;
    for (int i = 0; i < 7; ++i) {
        tileMap[number][i] = false;
        tileMap[i][number] = false;
    }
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
    for (int n = 0; n < 7; ++n) {
        bool anyLeft = false;
        for (int i = 0; i < 7 && !anyLeft; ++i) anyLeft = tileMap[n][i];
        if (!anyLeft) mask = static_cast<uint8_t>(mask | (1u << n));
    }
    return mask;
}

bool PlayedTilesTallyMap::MayHoldTile(int firstValue, int secondValue) const {
    return IsPip(firstValue) && IsPip(secondValue) && tileMap[firstValue][secondValue];
}
