#pragma once

#include "model/DominoValues.h"
#include "model/ValueReferences.h"
#include "platform/engine/Component.h"

// The two pip numbers of a tile scene object, stored as written (the tile
// creator writes the larger first).
class DominoTileValues final : public engine::Component {
public:
    IntReference firstValue;
    IntReference secondValue;

    bool isDouble() const { return firstValue.Value() == secondValue.Value(); }
    DominoValues tileValues() const { return DominoValues(firstValue.Value(), secondValue.Value()); }
    // Whether the tile can be played on an end showing `value`: -2 takes only
    // the double six, other negative numbers take every tile.
    bool hasValue(int value) const { return Fits(firstValue.Value(), secondValue.Value(), value); }
    // The number the end shows after this tile is played on `numberToPlayOn`;
    // -1 when it cannot be played there.
    int ResultingSideNumberForPlayingOnNumber(int numberToPlayOn) const {
        const int first = firstValue.Value(), second = secondValue.Value();
        if (!Fits(first, second, numberToPlayOn)) return -1;
        return numberToPlayOn == first ? second : first;
    }

    // hasValue for a tile whose two numbers are already read.
    static bool Fits(int first, int second, int value) {
        if (value == -2 && first == 6 && first == second) return true;
        return value == first || value == second || (value < 0 && value != -2);
    }

    static void Register(engine::TypeRegistry& registry);
};
