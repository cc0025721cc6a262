/*
 * Ties field names to member pointers, Sprite as an asset and SpriteRenderer as a component.
 */
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

void Sprite::Register(TypeRegistry& registry) {
    registry.Asset<Sprite>("Sprite").Field("picture", &Sprite::picture).Field("size", &Sprite::size);
}

void SpriteRenderer::Register(TypeRegistry& registry) {
    // The quoted names are separate from the members', so renaming a member leaves the registered
    // name as it was.
    registry.Component<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

}  // namespace engine
