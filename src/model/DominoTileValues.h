#pragma once

#include "model/DominoValues.h"
#include "model/TileNumbers.h"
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
    bool hasValue(int value) const { return tile_numbers::Fits(firstValue.Value(), secondValue.Value(), value); }
    // The number the end shows after this tile is played on `numberToPlayOn`;
    // -1 when it cannot be played there.
    int ResultingSideNumberForPlayingOnNumber(int numberToPlayOn) const {
        const int first = firstValue.Value(), second = secondValue.Value();
        if (!tile_numbers::Fits(first, second, numberToPlayOn)) return -1;
        return numberToPlayOn == first ? second : first;
    }

    static void Register(engine::TypeRegistry& registry);
};
