/*
 * Registers Sprite as an asset type whose picture and size are reached by name.
 */
#include "platform/render/Sprite.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

void Sprite::Register(TypeRegistry& registry) {
    registry.Asset<Sprite>("Sprite").Field("picture", &Sprite::picture).Field("size", &Sprite::size);
}

}  // namespace engine
