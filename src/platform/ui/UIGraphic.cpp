#include "platform/ui/UIGraphic.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/Screen.h"

namespace engine {

float UIGraphic::PixelsPerPoint(World& world) {
    const Screen& screen = Screen::Of(world);
    return std::min(static_cast<float>(screen.Width()) / kReferenceWidth,
                    static_cast<float>(screen.Height()) / kReferenceHeight);
}

UIRect UIGraphic::ScreenRect() const {
    World& world = GetWorld();
    const Screen& screen = Screen::Of(world);
    const float s = PixelsPerPoint(world);
    const Vec3 offset = Owner().Position();
    const Vec3 scale = Owner().LossyScale();
    UIRect r;
    r.width = std::abs(size.x * scale.x) * s;
    r.height = std::abs(size.y * scale.y) * s;
    const float px = anchor.x * static_cast<float>(screen.Width()) + offset.x * s;
    const float py = anchor.y * static_cast<float>(screen.Height()) + offset.y * s;
    r.x = px - pivot.x * r.width;
    r.y = py - pivot.y * r.height;
    return r;
}

bool UIGraphic::IsDrawn() const { return IsActiveAndEnabled() && color.a > 0; }

void UIGraphic::Register(TypeRegistry& registry) {
    registry.Component<UIGraphic>("UIGraphic")
        .Field("color", &UIGraphic::color)
        .Field("anchor", &UIGraphic::anchor)
        .Field("size", &UIGraphic::size)
        .Field("pivot", &UIGraphic::pivot)
        .Field("sortingOrder", &UIGraphic::sortingOrder);
}

}  // namespace engine
