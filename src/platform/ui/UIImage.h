#pragma once

#include "platform/ui/UIGraphic.h"

namespace engine {

class Sprite;

// An on-screen picture tinted by the graphic's colour. Without a sprite it
// draws its rectangle in the colour (panels, backdrops, dimming).
class UIImage final : public UIGraphic, public DrawListContributor {
public:
    Sprite* sprite = nullptr;
    // Fit the picture inside the rectangle keeping the sprite's shape,
    // centred, instead of stretching it.
    bool preserveAspect = false;

    // Sprites are data assets and live as long as the world, so a set
    // sprite always still exists.
    bool HasPicture() const { return sprite != nullptr; }
    // Where the picture is drawn: the rectangle, or the fitted part of it.
    UIRect PictureRect() const;
    UIRect PictureRectOn(float surfaceWidth, float surfaceHeight) const;

    void AddDrawCommands(DrawList& list) const override;

    static void Register(TypeRegistry& registry);
};

}  // namespace engine
