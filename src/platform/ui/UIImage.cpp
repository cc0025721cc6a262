#include "platform/ui/UIImage.h"

#include <algorithm>

#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"

namespace engine {

UIRect UIImage::PictureRect() const {
    UIRect r = ScreenRect();
    if (!preserveAspect || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    const float fit = std::min(r.width / sprite->size.x, r.height / sprite->size.y);
    const float w = sprite->size.x * fit, h = sprite->size.y * fit;
    return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

void UIImage::Register(TypeRegistry& registry) {
    registry.Component<UIImage>("UIImage")
        .Base<UIGraphic>()
        .Field("sprite", &UIImage::sprite)
        .Field("preserveAspect", &UIImage::preserveAspect);
}

}  // namespace engine
