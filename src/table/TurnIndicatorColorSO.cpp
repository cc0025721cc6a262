/*
 * Holds one configurable colour and copies it onto a sprite renderer when asked; a later change of
 * the colour reaches a renderer only through another call.
 */
#include "table/TurnIndicatorColorSO.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"

void TurnIndicatorColorSO::setSpriteRendererColor(engine::SpriteRenderer* spriteRenderer) {
    // A null renderer is ignored.
    if (spriteRenderer) spriteRenderer->color = color;
}

void TurnIndicatorColorSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<TurnIndicatorColorSO>("TurnIndicatorColorSO")
        .Field("color", &TurnIndicatorColorSO::color)
        .Operation("setSpriteRendererColor", &TurnIndicatorColorSO::setSpriteRendererColor);
}
