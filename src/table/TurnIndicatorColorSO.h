#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/Math.h"

namespace engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace engine

// The colour of a seat's turn indicator, applied to a renderer on request.
class TurnIndicatorColorSO : public engine::DataAsset {
public:
    engine::Rgba color{1, 1, 1, 1};

    void setSpriteRendererColor(engine::SpriteRenderer* spriteRenderer);

    static void Register(engine::TypeRegistry& registry);
};
