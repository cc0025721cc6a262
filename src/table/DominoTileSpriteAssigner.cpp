/*
 * Finds a tile's sprite renderer and puts on it the picture that the sprites container returns for
 * the tile's pair of numbers.
 */
#include "table/DominoTileSpriteAssigner.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "table/DominoesSpritesContainerSO.h"

engine::SpriteRenderer* DominoTileSpriteAssigner::TileSpriteRenderer() {
    // A lookup that finds nothing is not remembered, so the next call tries again.
    if (!tileSpriteRenderer) tileSpriteRenderer = Owner().GetComponent<engine::SpriteRenderer>();
    return tileSpriteRenderer;
}

void DominoTileSpriteAssigner::SetSpriteForDominoValues(DominoValues dominoValues) {
    engine::SpriteRenderer* renderer = TileSpriteRenderer();
    // Both a renderer and a container are needed; without either, the call changes nothing.
    if (!renderer || !spritesContainer) return;
    // The result is tested before it is stored, so a null never replaces the picture already
    // shown.
    if (engine::Sprite* face = spritesContainer->GetSpriteFor(dominoValues)) renderer->sprite = face;
}

// SetSpriteForDominoValues is called from code (the table positioner, the
// hand revealer); no callback list carries a DominoValues.
void DominoTileSpriteAssigner::Register(engine::TypeRegistry& registry) {
    registry.Component<DominoTileSpriteAssigner>("DominoTileSpriteAssigner")
        .Field("spritesContainer", &DominoTileSpriteAssigner::spritesContainer)
        .Field("tileSpriteRenderer", &DominoTileSpriteAssigner::tileSpriteRenderer);
}
