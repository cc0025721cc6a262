/*
 * Registers SpriteRenderer as a component type, tying three field names to its members.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"

namespace engine {

void SpriteRenderer::Register(TypeRegistry& registry) {
    // Each Field call chains on the last, so all three belong to this one type.
    registry.Component<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

}  // namespace engine
