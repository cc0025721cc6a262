#include "platform/engine/Math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The turn as worked out with the sine and cosine, for any angle.
engine::Vec3 TurnedByTrigonometry(engine::Vec3 v, float degrees) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

}  // namespace

// No turn (either zero) gives the very bits the sine and cosine give,
// signed zeros, infinities and numbers that are not included.
TEST(RotateZ, NoTurnGivesTheBitsOfTheTrigonometry) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const engine::Vec3 points[] = {{1.5f, -2.25f, 3},   {-0.0f, 4, 0},    {-0.0f, -4, 0}, {0.0f, -0.0f, 1},
                                   {-0.0f, -0.0f, 0},   {inf, 1, 0},      {1, -inf, 0},   {nan, 2, 0},
                                   {1e-45f, -1e38f, 0}, {-7.0f, 0.0f, -1}};
    for (const float degrees : {0.0f, -0.0f})
        for (const engine::Vec3& v : points) {
            const engine::Vec3 fast = engine::RotateZ(v, degrees);
            const engine::Vec3 slow = TurnedByTrigonometry(v, degrees);
            EXPECT_TRUE(SameBits(fast.x, slow.x) && SameBits(fast.y, slow.y) && SameBits(fast.z, slow.z))
                << "(" << v.x << ", " << v.y << ") by " << degrees;
        }
    const engine::Vec3 quarter = engine::RotateZ({1, 0, 0}, 90);
    EXPECT_NEAR(quarter.x, 0, 1e-6);
    EXPECT_NEAR(quarter.y, 1, 1e-6);
}
