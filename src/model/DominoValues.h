#pragma once

#include <string>

// A pip pair naming a tile regardless of orientation: always larger first.
struct DominoValues {
    int firstValue = 0;
    int secondValue = 0;

    DominoValues(int first, int second)
        : firstValue(first > second ? first : second), secondValue(first > second ? second : first) {}

    friend bool operator==(const DominoValues&, const DominoValues&) = default;
    // "6-4", the way traces and logs write a tile.
    std::string ToString() const { return std::to_string(firstValue) + "-" + std::to_string(secondValue); }
};
