/*
 * Passes one registry through the static Register of each platform class in turn, the sprite asset
 * first and then the components; nothing is kept here between calls.
 */
#include "platform/render/RegisterPlatformTypes.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShaker.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

void RegisterPlatformTypes(TypeRegistry& registry) {
    Sprite::Register(registry);
    SpriteRenderer::Register(registry);
    Camera::Register(registry);
    Collider2D::Register(registry);
    BoxCollider2D::Register(registry);
    CircleCollider2D::Register(registry);
    CameraShaker::Register(registry);
    // A class with its own Register becomes known through this function only once it has a line
    // here.
    ParticleBurst::Register(registry);
}

}  // namespace engine
