#pragma once

#include "platform/engine/Math.h"

namespace engine {

// A collider's shape in world space: an oriented box or a circle. Touching
// edges count as overlapping, so a point on a box's border is inside it.
struct Shape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 center;
    Vec2 halfExtents;           // box only, world units
    float rotationDegrees = 0;  // box only, counter-clockwise
    float radius = 0;           // circle only, world units

    bool Contains(Vec2 point) const;
    static bool Overlap(const Shape2D& a, const Shape2D& b);
};

}  // namespace engine
