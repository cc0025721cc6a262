#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
    Vec2 xy() const { return {x, y}; }
};

inline float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

// Colour with four channels from 0 to 1; alpha is opacity.
struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Rgba, Rgba) = default;
};

// Table rotations are angles in degrees about the axis perpendicular to the
// table (z). The quaternion keeps the usual form so that any rotation the
// game builds compares and combines like one.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat FromZDegrees(float degrees) {
        const float half = degrees * 3.14159265358979f / 360.0f;
        return {0, 0, std::sin(half), std::cos(half)};
    }
    // The angle about z in degrees, in (-180, 180].
    float ZDegrees() const { return std::atan2(z, w) * 360.0f / 3.14159265358979f; }
    friend Quat operator*(Quat a, Quat b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend bool operator==(Quat, Quat) = default;
};

// Same angle up to float noise and whole turns.
inline bool SameZRotation(Quat a, Quat b, float toleranceDegrees = 0.01f) {
    float d = std::fmod(std::fabs(a.ZDegrees() - b.ZDegrees()), 360.0f);
    return d < toleranceDegrees || 360.0f - d < toleranceDegrees;
}

inline Vec3 RotateZ(Vec3 v, float degrees) {
    // Most objects are not turned: without a turn the cosine is exactly 1 and
    // the sine the (signed) zero itself, so the sum below is the same bits.
    if (degrees == 0) return {v.x - v.y * degrees, v.x * degrees + v.y, v.z};
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace engine
