/*
 * Works out where a graphic lies in pixels, with the origin at the bottom-left, and whether and in
 * what colour it is drawn. The versions without a surface size read the world's screen and pass
 * its size to the ones that take one, so screen and screenshot layouts share the same arithmetic.
 * Nothing is kept between calls: each rectangle is computed afresh from the fields and the owner's
 * transform.
 */
#include "platform/ui/UIGraphic.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/Screen.h"

namespace engine {

float UIGraphic::PixelsPerPoint(float surfaceWidth, float surfaceHeight) {
    // The smaller ratio keeps the whole reference surface visible: 1080 × 1440 gives min(2, 1.5) =
    // 1.5.
    return std::min(surfaceWidth / kReferenceWidth, surfaceHeight / kReferenceHeight);
}

float UIGraphic::PixelsPerPoint(World& world) {
    const Screen& screen = Screen::Of(world);
    return PixelsPerPoint(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
}

UIRect UIGraphic::ScreenRect() const {
    const Screen& screen = Screen::Of(GetWorld());
    return RectOn(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
}

UIRect UIGraphic::RectOn(float surfaceWidth, float surfaceHeight) const {
    const float s = PixelsPerPoint(surfaceWidth, surfaceHeight);
    const Vec3 offset = Owner().Position();
    const Vec3 scale = Owner().LossyScale();
    UIRect r;
    // The absolute value keeps a mirrored object's rectangle from getting a negative width, which
    // Contains could never match.
    r.width = std::abs(size.x * scale.x) * s;
    r.height = std::abs(size.y * scale.y) * s;
    const float px = anchor.x * surfaceWidth + offset.x * s;
    const float py = anchor.y * surfaceHeight + offset.y * s;
    // With the default fields, no offset and scale 1 on 1080 × 1920, s is 2, the width 200 and px
    // 540, so x is 440.
    r.x = px - pivot.x * r.width;
    r.y = py - pivot.y * r.height;
    return r;
}

bool UIGraphic::IsDrawn() const { return IsActiveAndEnabled() && color.a > 0; }

Rgba UIGraphic::DrawnColor() const {
    Rgba c = color;
    c.a = std::clamp(c.a, 0.0f, 1.0f);
    return c;
}

void UIGraphic::Register(TypeRegistry& registry) {
    registry.Component<UIGraphic>("UIGraphic")
        .Field("color", &UIGraphic::color)
        .Field("anchor", &UIGraphic::anchor)
        .Field("size", &UIGraphic::size)
        .Field("pivot", &UIGraphic::pivot)
        .Field("sortingOrder", &UIGraphic::sortingOrder);
}

}  // namespace engine
