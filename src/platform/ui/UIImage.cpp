/*
 * Adds one command to the draw list for a visible image: its sprite's picture, or a plain
 * rectangle when there is no sprite. The base class supplies the rectangle and colour, and
 * PictureRectOn shrinks the rectangle to the sprite's shape when asked. Drawing uses the draw
 * list's own size rather than the screen's, so the layout follows the surface being drawn.
 */
#include "platform/ui/UIImage.h"

#include <algorithm>

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"

namespace engine {

UIRect UIImage::PictureRect() const {
    const Screen& screen = Screen::Of(GetWorld());
    return PictureRectOn(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
}

UIRect UIImage::PictureRectOn(float surfaceWidth, float surfaceHeight) const {
    UIRect r = RectOn(surfaceWidth, surfaceHeight);
    // Zero or negative sizes return the plain rectangle, which also keeps the divisions below from
    // dividing by zero.
    if (!preserveAspect || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    // A square sprite of size 1 × 1 in a 200 × 100 rectangle gives fit 100, so the picture is 100
    // × 100 and starts 50 pixels in from the left.
    const float fit = std::min(r.width / sprite->size.x, r.height / sprite->size.y);
    const float w = sprite->size.x * fit, h = sprite->size.y * fit;
    return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

void UIImage::AddDrawCommands(DrawList& list) const {
    if (!IsDrawn()) return;
    const float w = static_cast<float>(list.Width()), h = static_cast<float>(list.Height());
    if (sprite)
        list.AddImage(sprite->picture, ToPixelRect(PictureRectOn(w, h), h), DrawnColor(), sortingOrder);
    else
        list.AddRect(ToPixelRect(RectOn(w, h), h), DrawnColor(), sortingOrder);
}

void UIImage::Register(TypeRegistry& registry) {
    registry.Component<UIImage>("UIImage")
        .Base<UIGraphic>()
        .Field("sprite", &UIImage::sprite)
        .Field("preserveAspect", &UIImage::preserveAspect);
}

}  // namespace engine
