/*
 * Implements the hooks and registrations of small scene components that link engine moments to
 * callback lists. Each Register exposes a component's fields, events and operations under string
 * names, through which configuration wires one component's event to another's operation. Start and
 * the timed call only schedule work; the callbacks run later, from a routine or a delayed lambda.
 */
#include "model/SceneGlue.h"

#include "model/GameLimits.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void SceneStartEvent::Start() { StartRoutine(StartEventInvokeOnSecondFrame()); }

engine::Routine SceneStartEvent::StartEventInvokeOnSecondFrame() {
    // Without this wait a callback could reach a component whose own Start has not run yet.
    co_await engine::WaitForNextFrame{};
    onSceneStarted.Invoke();
}

// The swap comes at the end of the frame, so code after this call still runs in the current scene.
void SceneChange::ChangeToScene(const std::string& sceneName) { GetWorld().ChangeToScene(sceneName); }

void TimedScriptCallEvent::FireTimedEventCall() {
    // The delay is read once here: changing it from 2 to 5 while a call is pending leaves that
    // call due after 2 seconds.
    Invoke(timeDelay.Value(), [this] { InvokeEvent(); });
}

void SceneStartEvent::Register(engine::TypeRegistry& registry) {
    registry.Component<SceneStartEvent>("SceneStartEvent").Event("onSceneStarted", &SceneStartEvent::onSceneStarted);
}

void SceneDisposeEvents::Register(engine::TypeRegistry& registry) {
    registry.Component<SceneDisposeEvents>("SceneDisposeEvents")
        .Event("onSceneWillBeDestroyed", &SceneDisposeEvents::onSceneWillBeDestroyed);
}

void SceneChange::Register(engine::TypeRegistry& registry) {
    registry.Component<SceneChange>("SceneChange").Operation("ChangeToScene", &SceneChange::ChangeToScene);
}

void TimedScriptCallEvent::Register(engine::TypeRegistry& registry) {
    registry.Component<TimedScriptCallEvent>("TimedScriptCallEvent")
        .Field("timeDelay", &TimedScriptCallEvent::timeDelay)
        .Event("onTimeDelayEnded", &TimedScriptCallEvent::onTimeDelayEnded)
        .Operation("FireTimedEventCall", &TimedScriptCallEvent::FireTimedEventCall);
}

void BoolReferenceEvent::Register(engine::TypeRegistry& registry) {
    registry.Component<BoolReferenceEvent>("BoolReferenceEvent")
        .Field("valueToEvaluate", &BoolReferenceEvent::valueToEvaluate)
        .Event("onValueIsTrue", &BoolReferenceEvent::onValueIsTrue)
        .Event("onValueIsFalse", &BoolReferenceEvent::onValueIsFalse)
        .Operation("EvaluateBoolValue", &BoolReferenceEvent::EvaluateBoolValue);
}

// The awaited number is held to 1 to 4. At 3, the first two NotifySeatReady calls only count and
// the third invokes onAllSeatsReady.
void AllSeatsReadyChecker::Register(engine::TypeRegistry& registry) {
    registry.Component<AllSeatsReadyChecker>("AllSeatsReadyChecker")
        .Field("numberOfSeatsToCheck", &AllSeatsReadyChecker::numberOfSeatsToCheck, kSeatCount)
        .Event("onAllSeatsReady", &AllSeatsReadyChecker::onAllSeatsReady)
        .Operation("NotifySeatReady", &AllSeatsReadyChecker::NotifySeatReady);
}
