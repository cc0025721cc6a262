/*
 * Moves the alphas of a set of images and texts towards 1 or 0, one step per frame, in a single
 * routine. A request stops the routine held in the shared handle before it starts its own, so two
 * fades never pull the same elements in opposite directions. Each step works from the alpha an
 * element has now, not from a start time, which lets a new fade take over midway.
 */
#include "ui/UIElementsAlphaFader.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

void UIElementsAlphaFader::FadeInElements() { FadeElements(true); }

void UIElementsAlphaFader::FadeOutElements() { FadeElements(false); }

void UIElementsAlphaFader::FadeElements(bool fadeIn) {
    if (runningFade) StopRoutine(runningFade);
    runningFade = StartRoutine(FadeElements(fadeIn, fadeIn ? 1.0f : 0.0f));
}

engine::Routine UIElementsAlphaFader::FadeElements(bool fadingIn, float targetAlphaPercentage) {
    co_await engine::WaitForNextFrame{};
    while (true) {
        bool shortOfTarget = false;
        auto fade = [&](engine::UIGraphic* element) {
            element->SetColor(
                getLerpedAlphaColor(element->GetColor(), targetAlphaPercentage, fadingIn, fadeDuration.Value()));
            const float a = element->GetColor().a;
            shortOfTarget = fadingIn ? a < targetAlphaPercentage : a > targetAlphaPercentage;
        };
        for (engine::UIImage* image : imagesToFade) fade(image);
        for (engine::UIText* text : textsToFade) fade(text);
        if (!shortOfTarget) break;
        co_await engine::WaitForNextFrame{};
    }
}

engine::Rgba UIElementsAlphaFader::getLerpedAlphaColor(engine::Rgba currentColor, float targetAlpha, bool fadeInLerp,
                                                       float totalFadeDuration) const {
    // The share of the fade already behind this element: fading out from 0.7, it is 0.3.
    const float alreadyDone = fadeInLerp ? currentColor.a : std::fabs(currentColor.a - 1);
    // A duration of zero or less means no fade time at all: land at once
    // (0 ÷ 0 on a frame of no time would otherwise give no number).
    float t = totalFadeDuration > 0 ? GetWorld().GetTime().DeltaTime() / totalFadeDuration + alreadyDone : 1.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    // The share grows with the alpha, so a fade ends before its full duration. Fading in from 0
    // over 1 s with frames of 0.1 s gives about 0.1, 0.28, 0.55, 0.85, 0.99 and 1: six frames, not
    // ten. The clamp to 1 makes the last step land on the target.
    currentColor.a = currentColor.a + (targetAlpha - currentColor.a) * t;
    return currentColor;
}

void UIElementsAlphaFader::Register(engine::TypeRegistry& registry) {
    using Self = UIElementsAlphaFader;
    registry.Component<Self>("UIElementsAlphaFader")
        .Field("fadeDuration", &Self::fadeDuration)
        .Field("imagesToFade", &Self::imagesToFade)
        .Field("textsToFade", &Self::textsToFade)
        .Operation("FadeInElements", &Self::FadeInElements)
        .Operation("FadeOutElements", &Self::FadeOutElements);
}
