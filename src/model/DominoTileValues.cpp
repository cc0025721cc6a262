/*
 * Registers a tile's two numbers and defines the tile_numbers functions that take a tile, each
 * forwarding to the component.
 */
#include "model/DominoTileValues.h"

#include "platform/engine/TypeRegistry.h"

void DominoTileValues::Register(engine::TypeRegistry& registry) {
    registry.Component<DominoTileValues>("DominoTileValues")
        .Field("firstValue", &DominoTileValues::firstValue)
        .Field("secondValue", &DominoTileValues::secondValue);
}

namespace tile_numbers {

// These functions dereference the tile untested, so it must not be null.
int First(const DominoTileValues* tile) { return tile->firstValue.Value(); }
int Second(const DominoTileValues* tile) { return tile->secondValue.Value(); }
bool IsDouble(const DominoTileValues* tile) { return tile->isDouble(); }
DominoValues Values(const DominoTileValues* tile) { return tile->tileValues(); }
bool HasValue(const DominoTileValues* tile, int value) { return tile->hasValue(value); }
// For a 6-4, playing on 6 gives 4, playing on 4 gives 6, and playing on 3 gives -1.
int ResultingSideNumber(const DominoTileValues* tile, int numberToPlayOn) {
    return tile->ResultingSideNumberForPlayingOnNumber(numberToPlayOn);
}

}  // namespace tile_numbers
