/*
 * Loads one scene holding four small components and checks when each of them invokes its event.
 * The scene wires the events to SetValue on int variables, so a call shows up as a variable going
 * from 0 to 1. Tests drive the components through Step or by direct calls, and some put the
 * variable back to 0 to detect a further call.
 */
#include "model/AllSeatsReadyChecker.h"
#include "model/BoolReferenceEvent.h"
#include "model/SceneStartEvent.h"
#include "model/TimedScriptCallEvent.h"

#include <gtest/gtest.h>

#include "model/Variables.h"
#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"

namespace {
// The scene's object has no name, and the tests find it under the default name "Object". Each test
// loads its own world from this text, so values changed in one do not reach the next.
constexpr const char* kScene = R"({
  "format": 1,
  "assets": [
    {"id": "flag", "type": "BoolVariableSO", "value": true},
    {"id": "started", "type": "IntVariableSO"},
    {"id": "ready", "type": "IntVariableSO"},
    {"id": "timed", "type": "IntVariableSO"},
    {"id": "yes", "type": "IntVariableSO"},
    {"id": "no", "type": "IntVariableSO"}
  ],
  "scenes": [{"name": "S", "objects": [{"components": [
    {"type": "SceneStartEvent", "onSceneStarted": [{"call": "@started.SetValue", "arg": 1}]},
    {"type": "AllSeatsReadyChecker", "id": "checker", "numberOfSeatsToCheck": 4,
     "onAllSeatsReady": [{"call": "@ready.SetValue", "arg": 1}]},
    {"type": "TimedScriptCallEvent", "id": "timer", "timeDelay": 0.5,
     "onTimeDelayEnded": [{"call": "@timed.SetValue", "arg": 1}]},
    {"type": "BoolReferenceEvent", "id": "branch", "valueToEvaluate": "@flag",
     "onValueIsTrue": [{"call": "@yes.SetValue", "arg": 1}], "onValueIsFalse": [{"call": "@no.SetValue", "arg": 1}]}
  ]}]}]
})";
}  // namespace

TEST(SceneStartEvent, InvokesOnceDuringTheSecondFrame) {
    auto world = MakeTestWorld({kScene});
    world->LoadScene("S");
    auto* started = world->Asset<IntVariableSO>("started");
    world->Step(kFrame);
    EXPECT_EQ(started->value, 0);
    world->Step(kFrame);
    EXPECT_EQ(started->value, 1);
    // Cleared so that a second invocation in the next five frames would show as 1 again.
    started->value = 0;
    for (int i = 0; i < 5; ++i) world->Step(kFrame);
    EXPECT_EQ(started->value, 0);
}

TEST(AllSeatsReadyChecker, InvokesFromTheFourthReportOn) {
    auto world = MakeTestWorld({kScene});
    world->LoadScene("S");
    auto* checker = world->FindObject("Object")->GetComponent<AllSeatsReadyChecker>();
    auto* ready = world->Asset<IntVariableSO>("ready");
    for (int i = 0; i < 3; ++i) checker->NotifySeatReady();
    EXPECT_EQ(ready->value, 0);
    checker->NotifySeatReady();
    EXPECT_EQ(ready->value, 1);
    ready->value = 0;
    // A fifth report invokes the event again: reaching four seats opens the check and does not
    // reset the count.
    checker->NotifySeatReady();
    EXPECT_EQ(ready->value, 1);
}

TEST(TimedScriptCallEvent, EachCallSchedulesItsOwnInvocation) {
    auto world = MakeTestWorld({kScene});
    world->LoadScene("S");
    auto* timer = world->FindObject("Object")->GetComponent<TimedScriptCallEvent>();
    int count = 0;
    timer->onTimeDelayEnded.AddListener([&] { ++count; });
    timer->FireTimedEventCall();
    timer->FireTimedEventCall();
    // Both calls were made before any step, so both delays of 0.5 s run side by side. Twenty
    // frames must stay short of 0.5 s and 35 must pass it, which limits kFrame to roughly 0.014 to
    // 0.025 s.
    for (int i = 0; i < 20; ++i) world->Step(kFrame);
    EXPECT_EQ(count, 0);
    for (int i = 0; i < 15; ++i) world->Step(kFrame);
    EXPECT_EQ(count, 2);
}

TEST(BoolReferenceEvent, ReadsTheFlagAtTheMomentOfTheCall) {
    auto world = MakeTestWorld({kScene});
    world->LoadScene("S");
    auto* branch = world->FindObject("Object")->GetComponent<BoolReferenceEvent>();
    branch->EvaluateBoolValue();
    // Changing the flag triggers nothing by itself; "no" stays 0 until the next evaluation reads
    // the new value.
    world->Asset<BoolVariableSO>("flag")->value = false;
    EXPECT_EQ(world->Asset<IntVariableSO>("yes")->value, 1);
    EXPECT_EQ(world->Asset<IntVariableSO>("no")->value, 0);
    branch->EvaluateBoolValue();
    EXPECT_EQ(world->Asset<IntVariableSO>("no")->value, 1);
}
