/*
 * Answers whether a point lies in a shape and whether two shapes overlap. Boxes are handled by
 * projecting onto their own unit axes, circles by comparing squared distances. Overlap picks the
 * test from the two kinds.
 */
#include "platform/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Slack in world units, so that rounding does not separate shapes that just touch.
constexpr float kEpsilon = 1e-5f;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// The box's two unit axes in world space.
void BoxAxes(const Shape2D& box, Vec2& axisX, Vec2& axisY) {
    const float r = box.rotationDegrees * 3.14159265358979f / 180.0f;
    axisX = {std::cos(r), std::sin(r)};
    axisY = {-axisX.y, axisX.x};
}

// Half the box's extent projected on a unit axis.
float ProjectedRadius(const Shape2D& box, Vec2 axis) {
    Vec2 ax, ay;
    BoxAxes(box, ax, ay);
    // With half extents (2, 1) turned by 90 degrees, the projection on world x is 2 * 0 + 1 * 1 =
    // 1.
    return box.halfExtents.x * std::fabs(Dot(ax, axis)) + box.halfExtents.y * std::fabs(Dot(ay, axis));
}

// The point of the box nearest to `point` (the point itself when inside).
Vec2 ClosestPointOnBox(const Shape2D& box, Vec2 point) {
    Vec2 ax, ay;
    BoxAxes(box, ax, ay);
    const Vec2 d = point - box.center;
    const float u = std::clamp(Dot(d, ax), -box.halfExtents.x, box.halfExtents.x);
    const float v = std::clamp(Dot(d, ay), -box.halfExtents.y, box.halfExtents.y);
    return box.center + ax * u + ay * v;
}

bool BoxBox(const Shape2D& a, const Shape2D& b) {
    // Separating axes: the two axes of each box.
    Vec2 axes[4];
    BoxAxes(a, axes[0], axes[1]);
    BoxAxes(b, axes[2], axes[3]);
    const Vec2 d = b.center - a.center;
    // One axis with a gap proves the boxes apart. Unrotated boxes of half width 0.5 with centres 1
    // apart in x give 1 against 0.5 + 0.5, so they touch.
    for (const Vec2& axis : axes)
        if (std::fabs(Dot(d, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis) + kEpsilon) return false;
    return true;
}

bool BoxCircle(const Shape2D& box, const Shape2D& circle) {
    const Vec2 nearest = ClosestPointOnBox(box, circle.center);
    const Vec2 d = circle.center - nearest;
    // A circle centre inside the box is its own nearest point, so the distance is 0 and they
    // overlap.
    return Dot(d, d) <= (circle.radius + kEpsilon) * (circle.radius + kEpsilon);
}

}  // namespace

bool Shape2D::Contains(Vec2 point) const {
    if (kind == Kind::Circle) {
        const Vec2 d = point - center;
        return Dot(d, d) <= (radius + kEpsilon) * (radius + kEpsilon);
    }
    Vec2 ax, ay;
    BoxAxes(*this, ax, ay);
    const Vec2 d = point - center;
    return std::fabs(Dot(d, ax)) <= halfExtents.x + kEpsilon && std::fabs(Dot(d, ay)) <= halfExtents.y + kEpsilon;
}

bool Shape2D::Overlap(const Shape2D& a, const Shape2D& b) {
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxBox(a, b);
    if (a.kind == Kind::Box) return BoxCircle(a, b);
    if (b.kind == Kind::Box) return BoxCircle(b, a);
    const Vec2 d = b.center - a.center;
    const float r = a.radius + b.radius + kEpsilon;
    return Dot(d, d) <= r * r;
}

}  // namespace engine
