/*
 * Computes the world-space box that the point and overlap tests use.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

Shape2D BoxCollider2D::WorldShape() const {
    const Vec3 scale = Owner().LossyScale();
    Shape2D shape;
    shape.kind = Shape2D::Kind::Box;
    shape.center = WorldCenter();
    // Shape2D wants half extents, and fabs keeps them positive on a mirrored object: size 1 at
    // scale -2 gives 0.5 * 1 * 2 = 1.
    shape.halfExtents = {0.5f * size.x * std::fabs(scale.x), 0.5f * size.y * std::fabs(scale.y)};
    shape.rotationDegrees = Owner().Rotation();
    return shape;
}

void BoxCollider2D::Register(TypeRegistry& registry) {
    registry.Component<BoxCollider2D>("BoxCollider2D").Base<Collider2D>().Field("size", &BoxCollider2D::size);
}

}  // namespace engine
