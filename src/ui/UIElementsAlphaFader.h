#pragma once

#include <vector>

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

// Fades a group of images and texts in or out together; a new request stops
// the fade under way and starts from the alphas reached.
class UIElementsAlphaFader : public engine::Component {
public:
    void FadeInElements();
    void FadeOutElements();

    static void Register(engine::TypeRegistry& registry);

private:
    void FadeElements(bool fadeIn);
    engine::Routine FadeElements(bool fadingIn, float targetAlphaPercentage);
    // Each frame closes a growing share of the distance to the target: the
    // progress is frame time ÷ duration plus the alpha already reached
    // (fading in) or already lost (fading out), clamped to 0..1.
    engine::Rgba getLerpedAlphaColor(engine::Rgba currentColor, float targetAlpha, bool fadeInLerp,
                                     float totalFadeDuration) const;

    FloatReference fadeDuration;
    std::vector<engine::UIImage*> imagesToFade;
    std::vector<engine::UIText*> textsToFade;
    // The fade started last; never cleared (stopping an ended one is a no-op).
    engine::RoutineHandle runningFade;
};
