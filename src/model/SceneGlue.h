#pragma once

#include <string>

#include "model/ValueReferences.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

// Small components that turn moments of a scene's life, delays, a flag and a
// count into callback lists, so configuration can chain operations.

// Invokes onSceneStarted once, one frame after the component's first frame,
// when every component of the scene has run its enable and first-frame hooks.
class SceneStartEvent : public engine::Component {
public:
    engine::CallbackList<> onSceneStarted;
    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;

private:
    engine::Routine StartEventInvokeOnSecondFrame();
};

// Invokes onSceneWillBeDestroyed when its object is destroyed.
class SceneDisposeEvents : public engine::Component {
public:
    engine::CallbackList<> onSceneWillBeDestroyed;
    static void Register(engine::TypeRegistry& registry);

protected:
    void OnDestroy() override { onSceneWillBeDestroyed.Invoke(); }
};

// Loads another scene in place of the current one at the end of the frame.
class SceneChange : public engine::Component {
public:
    void ChangeToScene(const std::string& sceneName);
    static void Register(engine::TypeRegistry& registry);
};

// Each FireTimedEventCall schedules one onTimeDelayEnded after timeDelay
// seconds (read at the call); there is no cancel.
class TimedScriptCallEvent : public engine::Component {
public:
    FloatReference timeDelay;
    engine::CallbackList<> onTimeDelayEnded;

    void FireTimedEventCall();
    static void Register(engine::TypeRegistry& registry);

private:
    void InvokeEvent() { onTimeDelayEnded.Invoke(); }
};

// Branches on a shared flag read at the moment of the call.
class BoolReferenceEvent : public engine::Component {
public:
    engine::CallbackList<> onValueIsTrue;
    engine::CallbackList<> onValueIsFalse;

    void EvaluateBoolValue() {
        if (valueToEvaluate.Value())
            onValueIsTrue.Invoke();
        else
            onValueIsFalse.Invoke();
    }
    static void Register(engine::TypeRegistry& registry);

private:
    BoolReference valueToEvaluate;
};

// Counts ready reports; from the awaited number on, every report invokes
// onAllSeatsReady. Counts once per scene load (never reset).
class AllSeatsReadyChecker : public engine::Component {
public:
    engine::CallbackList<> onAllSeatsReady;

    void NotifySeatReady() {
        ++checkedInSeatsCount;
        if (checkedInSeatsCount >= numberOfSeatsToCheck.Value()) onAllSeatsReady.Invoke();
    }
    int CheckedInSeatsCount() const { return checkedInSeatsCount; }
    static void Register(engine::TypeRegistry& registry);

private:
    IntReference numberOfSeatsToCheck;
    int checkedInSeatsCount = 0;
};
