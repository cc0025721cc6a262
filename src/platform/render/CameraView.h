#pragma once

#include "platform/engine/Math.h"

namespace engine {

// What an orthographic camera sees on a screen of a given pixel size: the
// world point at the screen's centre, the view's rotation and half its
// height in world units (the width follows the screen's shape).
//
// Screen points are pixels with the origin at the bottom-left corner, y up.
// Render points (for drawing) are pixels with the origin at the top-left
// corner, y down, as drawing libraries count them.
struct CameraView {
    Vec2 center;
    float rotationDegrees = 0;  // counter-clockwise
    float halfHeight = 5;       // world units
    int pixelWidth = 540;
    int pixelHeight = 960;

    float Aspect() const { return static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight); }
    float PixelsPerUnit() const { return static_cast<float>(pixelHeight) / (2.0f * halfHeight); }
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 WorldToRender(Vec2 world) const;

    friend bool operator==(const CameraView&, const CameraView&) = default;
};

}  // namespace engine
