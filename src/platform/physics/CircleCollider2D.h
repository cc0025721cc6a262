#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

class TypeRegistry;

// A disc of `radius` world units, scaled by the larger of the object's x and
// y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    Shape2D WorldShape() const override;

    static void Register(TypeRegistry& registry);
};

}  // namespace engine
