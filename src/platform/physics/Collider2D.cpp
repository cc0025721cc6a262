/*
 * Ties a collider to its scene object and to the world's Physics2D, which lists it from enable to
 * disable. Tag, layer and centre are read from the owner at each call.
 */
#include "platform/physics/Collider2D.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/physics/Physics2D.h"

namespace engine {

const std::string& Collider2D::Tag() const { return Owner().Tag(); }

const std::string& Collider2D::Layer() const { return Owner().Layer(); }

// Physics2D::Of makes the service if there is none yet, whereas OnDisable only looks it up.
void Collider2D::OnEnable() { Physics2D::Of(GetWorld()).Add(*this); }

void Collider2D::OnDisable() {
    // The world may be tearing down its services; then there is nobody to tell.
    if (Physics2D* physics = GetWorld().Service<Physics2D>()) physics->Remove(*this);
}

Vec2 Collider2D::WorldCenter() const { return Owner().TransformPoint({offset.x, offset.y, 0}).xy(); }

void Collider2D::Register(TypeRegistry& registry) {
    registry.Component<Collider2D>("Collider2D")
        .Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset);
}

}  // namespace engine
