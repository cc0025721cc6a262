/*
 * Maps points between world units and pixels by scaling and rotating about the view's centre, with
 * y turned over for drawing.
 */
#include "platform/render/CameraView.h"

namespace engine {

Vec2 CameraView::ScreenToWorld(Vec2 screen) const {
    const float ppu = PixelsPerUnit();
    // At 540 by 960 pixels and halfHeight 5 a unit is 96 pixels, so screen point (270, 960)
    // becomes local (0, 5).
    const Vec3 local{(screen.x - 0.5f * static_cast<float>(pixelWidth)) / ppu,
                     (screen.y - 0.5f * static_cast<float>(pixelHeight)) / ppu, 0};
    return center + RotateZ(local, rotationDegrees).xy();
}

Vec2 CameraView::WorldToScreen(Vec2 world) const {
    const float ppu = PixelsPerUnit();
    const Vec3 local = RotateZ({world.x - center.x, world.y - center.y, 0}, -rotationDegrees);
    return {0.5f * static_cast<float>(pixelWidth) + local.x * ppu,
            0.5f * static_cast<float>(pixelHeight) + local.y * ppu};
}

Vec2 CameraView::WorldToRender(Vec2 world) const {
    const Vec2 s = WorldToScreen(world);
    return {s.x, static_cast<float>(pixelHeight) - s.y};
}

}  // namespace engine
