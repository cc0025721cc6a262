#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class UIGraphic;
}

// Shows one graphic after a delay by raising its opacity, and dismisses it
// after a wait by lowering it again; every phase raises an event so scenes
// can chain further steps. Times are seconds of game time.
class UIGraphicTimedDisplay : public engine::Component {
public:
    engine::CallbackList<> onGraphicWillStartDelayForFadingIn;
    engine::CallbackList<> onGraphicWillStartToFadeIn;
    engine::CallbackList<> onGraphicFinishedFadingIn;
    engine::CallbackList<> onGraphicWillStartFadingOut;
    engine::CallbackList<> onGraphicFinishedFadingOut;

    // Neither stops a sequence under way: a dismissal requested during the
    // display runs beside it.
    void DisplayGraphic();
    void DismissGraphic();

    static void Register(engine::TypeRegistry& registry);

private:
    engine::Routine showGraphic();
    engine::Routine hideGraphic();
    // Raises the alpha by frame time ÷ duration per frame until it is not
    // below the target; the last step may overshoot and is kept.
    engine::Routine FadeImageToFullAlpha(float totalDuration, engine::UIGraphic* uiGraphic, float targetAlpha,
                                         bool forceStartFromZeroAlpha);
    // From at most 1 down until the alpha is 0 or less (a small negative
    // rest is kept).
    engine::Routine FadeImageToZeroAlpha(float totalDuration, engine::UIGraphic* uiGraphic);

    // A scene gives only what differs: no delay, no wait, instant fades, a
    // graphic fully shown and kept until dismissed.
    FloatReference delayTime;
    FloatReference displayTime;
    FloatReference dismissWaitTime;
    FloatReference dismissTime;
    FloatReference fadeTargetAlpha{1.0f};
    bool autoDismiss = false;
    engine::UIGraphic* targetGraphic = nullptr;
};
