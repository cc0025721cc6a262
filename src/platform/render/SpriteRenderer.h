#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Sprite;
class TypeRegistry;

// Draws a sprite centred on its object with the object's world transform,
// tinted by `color` (alpha is opacity). Higher sorting orders are drawn on top;
// equal orders in creation order. Headless worlds keep the data only.
class SpriteRenderer final : public Component {
public:
    Sprite* sprite = nullptr;
    Rgba color{1, 1, 1, 1};
    int sortingOrder = 0;

    static void Register(TypeRegistry& registry);
};

}  // namespace engine
