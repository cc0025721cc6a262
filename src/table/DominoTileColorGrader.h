#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace engine

// Fades a tile's tint between its default colour and a target colour (for
// hand tiles: dimmed when the tile cannot be played). A fade steps once a
// frame, the first step in the frame it starts, and ends exactly on its
// colour. A new fade takes over from one still running, so the latest
// request is the colour the tile is left with.
class DominoTileColorGrader final : public engine::Component {
public:
    ColorReference DefaultColor;
    ColorReference targetColor;
    FloatReference fadeToTargetColorDuration;   // seconds
    FloatReference fadeToDefaultColorDuration;  // seconds
    // Found on the tile's own object at its first fade. Not on its first
    // frame: 28 tiles are made every round and most never fade.
    engine::ComponentRef<engine::SpriteRenderer> spriteRenderer;

    void TransitionToTargetColor(ColorReference newTargetColor);
    void TransitionToTargetColor();
    void TransitionToTargetColor(engine::Rgba color);
    void TransitionToDefaultColor();

    static void Register(engine::TypeRegistry& registry);

private:
    engine::SpriteRenderer* Renderer();
    void StartFade(engine::Rgba targetSpriteColor, float duration);
    engine::Routine TransitionToColor(engine::Rgba targetSpriteColor, float duration);

    engine::RoutineHandle fade_;
};
