#pragma once

#include "platform/engine/Math.h"
#include "platform/physics/Collider2D.h"

namespace engine {

class TypeRegistry;

// A rectangle of `size` world units before the object's scale, turned with
// the object.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    Shape2D WorldShape() const override;

    static void Register(TypeRegistry& registry);
};

}  // namespace engine
