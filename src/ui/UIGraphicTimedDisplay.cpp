/*
 * Runs the showing and the dismissal of a graphic as two routines, each a chain of event, wait and
 * fade. The outer routine starts the fade as a routine of its own and waits for its handle, so the
 * finishing event follows the last alpha write. The fades keep no progress of their own: they read
 * the graphic's present alpha at each step. Unless automatic dismissal is on, the graphic stays
 * until a dismissal is requested.
 */
#include "ui/UIGraphicTimedDisplay.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/UIGraphic.h"

void UIGraphicTimedDisplay::DisplayGraphic() { StartRoutine(showGraphic()); }

void UIGraphicTimedDisplay::DismissGraphic() { StartRoutine(hideGraphic()); }

engine::Routine UIGraphicTimedDisplay::showGraphic() {
    onGraphicWillStartDelayForFadingIn.Invoke();
    co_await engine::WaitForSeconds{delayTime.Value()};
    onGraphicWillStartToFadeIn.Invoke();
    // The duration and target are read here, after the delay, so changes made during it still
    // count. The false keeps the graphic's present alpha as the start; one already at the target
    // has nothing to fade.
    const engine::RoutineHandle fade =
        StartRoutine(FadeImageToFullAlpha(displayTime.Value(), targetGraphic, fadeTargetAlpha.Value(), false));
    co_await engine::WaitForRoutine{fade};
    onGraphicFinishedFadingIn.Invoke();
    // Started after the finished event has been raised; the dismissal then begins with its own
    // wait.
    if (autoDismiss) StartRoutine(hideGraphic());
}

engine::Routine UIGraphicTimedDisplay::hideGraphic() {
    co_await engine::WaitForSeconds{dismissWaitTime.Value()};
    onGraphicWillStartFadingOut.Invoke();
    const engine::RoutineHandle fade = StartRoutine(FadeImageToZeroAlpha(dismissTime.Value(), targetGraphic));
    co_await engine::WaitForRoutine{fade};
    onGraphicFinishedFadingOut.Invoke();
}

engine::Routine UIGraphicTimedDisplay::FadeImageToFullAlpha(float totalDuration, engine::UIGraphic* uiGraphic,
                                                            float targetAlpha, bool forceStartFromZeroAlpha) {
    uiGraphic->SetAlpha(forceStartFromZeroAlpha ? 0.0f : uiGraphic->GetColor().a);
    // A duration of zero or less has no rate; the fade completes at once
    // instead of writing an infinite or undefined alpha.
    if (!(totalDuration > 0)) {
        // Only raises: a graphic already above the target keeps its alpha.
        if (uiGraphic->GetColor().a < targetAlpha) uiGraphic->SetAlpha(targetAlpha);
        co_return;
    }
    while (uiGraphic->GetColor().a < targetAlpha) {
        // The duration is that of a full climb from 0 to 1, whatever the target: over 2 s a frame
        // of 0.5 s adds 0.25, so a target of 0.5 takes two such frames from 0.
        uiGraphic->SetAlpha(uiGraphic->GetColor().a + GetWorld().GetTime().DeltaTime() / totalDuration);
        co_await engine::WaitForNextFrame{};
    }
}

engine::Routine UIGraphicTimedDisplay::FadeImageToZeroAlpha(float totalDuration, engine::UIGraphic* uiGraphic) {
    // An alpha above 1, such as a display's overshoot, would make the fade last longer than its
    // duration.
    if (uiGraphic->GetColor().a > 1) uiGraphic->SetAlpha(1);
    // The negated comparison also catches a duration that is not a number, which a test for zero
    // or less would let through.
    if (!(totalDuration > 0)) {
        if (uiGraphic->GetColor().a > 0) uiGraphic->SetAlpha(0);
        co_return;
    }
    while (uiGraphic->GetColor().a > 0) {
        uiGraphic->SetAlpha(uiGraphic->GetColor().a - GetWorld().GetTime().DeltaTime() / totalDuration);
        co_await engine::WaitForNextFrame{};
    }
}

void UIGraphicTimedDisplay::Register(engine::TypeRegistry& registry) {
    using Self = UIGraphicTimedDisplay;
    registry.Component<Self>("UIGraphicTimedDisplay")
        .Field("delayTime", &Self::delayTime)
        .Field("displayTime", &Self::displayTime)
        .Field("dismissWaitTime", &Self::dismissWaitTime)
        .Field("dismissTime", &Self::dismissTime)
        .Field("fadeTargetAlpha", &Self::fadeTargetAlpha)
        .Field("autoDismiss", &Self::autoDismiss)
        .Field("targetGraphic", &Self::targetGraphic)
        .Event("onGraphicWillStartDelayForFadingIn", &Self::onGraphicWillStartDelayForFadingIn)
        .Event("onGraphicWillStartToFadeIn", &Self::onGraphicWillStartToFadeIn)
        .Event("onGraphicFinishedFadingIn", &Self::onGraphicFinishedFadingIn)
        .Event("onGraphicWillStartFadingOut", &Self::onGraphicWillStartFadingOut)
        .Event("onGraphicFinishedFadingOut", &Self::onGraphicFinishedFadingOut)
        .Operation("DisplayGraphic", &Self::DisplayGraphic)
        .Operation("DismissGraphic", &Self::DismissGraphic);
}
