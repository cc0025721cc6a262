#pragma once

#include "model/DominoTilePlay.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine {
class TypeRegistry;
}

// Keeps the last tile played marked until the next play: the mark object
// (for example a glow under the tile) becomes a child of the played tile, so
// it rides with the tile's animation.
class LastPlayedTileMarker : public engine::Component {
public:
    engine::ObjectRef markObject;

    void MarkPlayedTile(DominoTilePlay play);

    static void Register(engine::TypeRegistry& registry);
};
