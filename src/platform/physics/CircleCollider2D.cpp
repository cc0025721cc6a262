/*
 * Computes the world-space circle that the point and overlap tests use.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

Shape2D CircleCollider2D::WorldShape() const {
    const Vec3 scale = Owner().LossyScale();
    Shape2D shape;
    shape.kind = Shape2D::Kind::Circle;
    shape.center = WorldCenter();
    // The shape stays a circle under uneven scale: radius 0.5 at scale (2, -3) gives 0.5 * 3 =
    // 1.5.
    shape.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return shape;
}

void CircleCollider2D::Register(TypeRegistry& registry) {
    registry.Component<CircleCollider2D>("CircleCollider2D")
        .Base<Collider2D>()
        .Field("radius", &CircleCollider2D::radius);
}

}  // namespace engine
