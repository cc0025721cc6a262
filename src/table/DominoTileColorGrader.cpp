/*
 * Runs colour fades on a sprite as frame-by-frame routines. Each public transition picks a colour
 * and a duration and goes through StartFade, which stops the routine held in fade_ before it
 * starts the next. TransitionToColor then blends from the colour shown at that moment to the
 * requested one.
 */
#include "table/DominoTileColorGrader.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/SpriteRenderer.h"

engine::SpriteRenderer* DominoTileColorGrader::Renderer() {
    // When the object has no renderer the reference stays empty, so the next fade looks again.
    if (!spriteRenderer)
        if (auto* own = Owner().GetComponent<engine::SpriteRenderer>()) spriteRenderer = engine::MakeComponentRef(own);
    return spriteRenderer.Get();
}

// The new reference stays in targetColor, so later calls without an argument fade to it too.
void DominoTileColorGrader::TransitionToTargetColor(ColorReference newTargetColor) {
    targetColor = newTargetColor;
    TransitionToTargetColor();
}

void DominoTileColorGrader::TransitionToTargetColor() {
    StartFade(targetColor.Value(), fadeToTargetColorDuration.Value());
}

// Leaves targetColor untouched: the colour given here counts for this fade only.
void DominoTileColorGrader::TransitionToTargetColor(engine::Rgba color) {
    StartFade(color, fadeToTargetColorDuration.Value());
}

void DominoTileColorGrader::TransitionToDefaultColor() {
    StartFade(DefaultColor.Value(), fadeToDefaultColorDuration.Value());
}

void DominoTileColorGrader::StartFade(engine::Rgba targetSpriteColor, float duration) {
    // Two fades writing one tile would leave whichever ends last, which may
    // be the older request (a playable tile left dimmed): the new one wins.
    if (fade_) StopRoutine(fade_);
    fade_ = StartRoutine(TransitionToColor(targetSpriteColor, duration));
}

engine::Routine DominoTileColorGrader::TransitionToColor(engine::Rgba targetSpriteColor, float duration) {
    engine::SpriteRenderer* renderer = Renderer();
    if (!renderer) co_return;
    // Starting from the colour now shown lets a fade that interrupts another go on from the
    // halfway tint without a jump.
    const engine::Rgba base = renderer->color;
    float progress = 0;
    while (progress < 1) {
        // A duration of zero or less reaches the colour at once.
        progress = duration > 0 ? progress + GetWorld().GetTime().DeltaTime() / duration : 1.0f;
        // Progress can overshoot: a duration of 0.5 s with frames of 0.2 s gives 0.4, 0.8 and 1.2.
        // The cap turns the last into 1, so the blend lands on the target.
        const float t = std::min(progress, 1.0f);
        // Fetched again at each step, since the renderer may have gone during the wait; the fade
        // then runs out without writing.
        if (engine::SpriteRenderer* r = spriteRenderer.Get())
            r->color = {base.r + (targetSpriteColor.r - base.r) * t, base.g + (targetSpriteColor.g - base.g) * t,
                        base.b + (targetSpriteColor.b - base.b) * t, base.a + (targetSpriteColor.a - base.a) * t};
        co_await engine::WaitForNextFrame{};
    }
}

void DominoTileColorGrader::Register(engine::TypeRegistry& registry) {
    using Self = DominoTileColorGrader;
    // TransitionToTargetColor is overloaded, so the cast below picks the form without arguments.
    registry.Component<Self>("DominoTileColorGrader")
        .Field("DefaultColor", &Self::DefaultColor)
        .Field("targetColor", &Self::targetColor)
        .Field("fadeToTargetColorDuration", &Self::fadeToTargetColorDuration)
        .Field("fadeToDefaultColorDuration", &Self::fadeToDefaultColorDuration)
        .Field("spriteRenderer", &Self::spriteRenderer)
        .Operation("TransitionToTargetColor", static_cast<void (Self::*)()>(&Self::TransitionToTargetColor))
        .Operation("TransitionToDefaultColor", &Self::TransitionToDefaultColor);
}
