#include "platform/render/RegisterPlatformTypes.h"

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

void RegisterPlatformTypes(TypeRegistry& registry) {
    Sprite::Register(registry);
    SpriteRenderer::Register(registry);
}

}  // namespace engine
