#pragma once

#include "model/DominoValues.h"
#include "platform/engine/Component.h"

namespace engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace engine
class DominoesSpritesContainerSO;

// Gives a tile its face picture. Until then the tile shows what its template
// carries (the back).
class DominoTileSpriteAssigner final : public engine::Component {
public:
    DominoesSpritesContainerSO* spritesContainer = nullptr;
    // When empty, found on the tile's own object at first use and kept.
    engine::SpriteRenderer* tileSpriteRenderer = nullptr;

    engine::SpriteRenderer* TileSpriteRenderer();
    // Callers pass the tile's tileValues (larger number first). A pair the
    // container has no picture for leaves the picture as it is.
    void SetSpriteForDominoValues(DominoValues dominoValues);

    static void Register(engine::TypeRegistry& registry);
};
