/*
 * Tests how routines and delayed calls wait, end and are stopped, by stepping an engine::World by
 * hand. The coroutines of Timed append their tag to its journal, with the frame or physics step at
 * which they went on. A test starts some, calls World::Step with kDt and compares the whole
 * journal, so both the moment and the order of resuming count. The frame numbers follow from the
 * number of steps, not from real time.
 */
#include "platform/engine/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/PausableClock.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace {

class Timed : public engine::Component {
public:
    std::vector<std::string> journal;

    // The tag is taken by value: the coroutine keeps its own copy for the frame in which it
    // resumes, when a reference to the caller's temporary would dangle.
    engine::Routine WaitSeconds(double s, std::string tag) {
        co_await engine::WaitForSeconds{s};
        journal.push_back(tag + "@" + std::to_string(GetWorld().GetTime().FrameCount()));
    }
    engine::Routine WaitFrames(int n, std::string tag) {
        // One await per frame: with n = 2 the routine resumes in frame 1, waits again and writes
        // in frame 2. With n = 0 it would write inside StartRoutine.
        for (int i = 0; i < n; ++i) co_await engine::WaitForNextFrame{};
        journal.push_back(tag + "@" + std::to_string(GetWorld().GetTime().FrameCount()));
    }
    engine::Routine WaitPhysics(std::string tag) {
        co_await engine::WaitForPhysicsStep{};
        journal.push_back(tag + "@step" + std::to_string(GetWorld().GetTime().PhysicsStepCount()));
    }
    engine::Routine WaitOther(engine::RoutineHandle other, std::string tag) {
        co_await engine::WaitForRoutine{other};
        journal.push_back(tag + "@" + std::to_string(GetWorld().GetTime().FrameCount()));
    }
    // The coroutine keeps only a reference to the clock, so the clock must outlive the wait.
    engine::Routine WaitClock(const engine::PausableClock& clock, double s, std::string tag) {
        co_await engine::WaitForClockSeconds{clock, s};
        journal.push_back(tag + "@" + std::to_string(GetWorld().GetTime().FrameCount()));
    }
    engine::Routine Immediate() {
        journal.push_back("ran at once");
        co_return;
    }
};

// Game seconds per step. Frame n is at n * 0.1 s, so a wait of 0.25 s from the start ends in frame
// 3 (0.3 s).
constexpr float kDt = 0.1f;

}  // namespace

TEST(RoutineScheduler, WaitsForGameTimeFramesAndPhysicsSteps) {
    engine::World world;
    world.GetTime().SetFixedDeltaTime(0.05f);
    auto* t = world.CreateObject("t")->AddComponent<Timed>();
    t->StartRoutine(t->WaitSeconds(0.25, "seconds"));
    t->StartRoutine(t->WaitFrames(2, "frames"));
    // A wait of zero seconds still suspends: it ends in the first step, not inside StartRoutine.
    t->StartRoutine(t->WaitSeconds(0, "zero"));
    t->StartRoutine(t->WaitPhysics("physics"));
    for (int i = 0; i < 4; ++i) world.Step(kDt);
    // The physics wait ends first although it was started last, because a frame's physics step
    // comes before its timed waits are resumed.
    EXPECT_EQ(t->journal, (std::vector<std::string>{"physics@step1", "zero@1", "frames@2", "seconds@3"}));
}

TEST(RoutineScheduler, ClockWaitsStandStillWhileTheClockIsPaused) {
    engine::World world;
    engine::PausableClock clock(world.GetTime());
    auto* t = world.CreateObject("t")->AddComponent<Timed>();
    t->StartRoutine(t->WaitClock(clock, 0.25, "clock"));  // due at frame 3 unpaused
    t->StartRoutine(t->WaitClock(clock, 0, "zero"));      // due at frame 1 unpaused
    world.Step(kDt);
    EXPECT_EQ(t->journal, (std::vector<std::string>{"zero@1"}));
    clock.Pause();  // after 0.1 s of the 0.25 s
    // Even a zero wait holds while the clock is paused; it ends in frame 7, the first step after
    // Resume.
    t->StartRoutine(t->WaitClock(clock, 0, "zero while paused"));
    for (int i = 0; i < 5; ++i) world.Step(kDt);
    EXPECT_EQ(t->journal, (std::vector<std::string>{"zero@1"})) << "nothing ends during a pause";
    EXPECT_NEAR(clock.Now(), 0.1, 1e-6);
    clock.Resume();  // at 0.6 s: 0.15 s of the wait left
    for (int i = 0; i < 3; ++i) world.Step(kDt);
    // The clock reads 0.2 s in frame 7 and 0.3 s in frame 8, the first reading past 0.25 s.
    EXPECT_EQ(t->journal, (std::vector<std::string>{"zero@1", "zero while paused@7", "clock@8"}));
}

TEST(RoutineScheduler, RunsUpToFirstWaitAtOnce) {
    engine::World world;
    auto* t = world.CreateObject("t")->AddComponent<Timed>();
    engine::RoutineHandle h = t->StartRoutine(t->Immediate());
    EXPECT_EQ(t->journal, std::vector<std::string>{"ran at once"});
    // The body finished before StartRoutine returned, so the handle names a routine that has
    // already ended.
    EXPECT_FALSE(world.Routines().IsRunning(h));
}

TEST(RoutineScheduler, StoppedRoutineNeverResumesAndWaitersGoOn) {
    engine::World world;
    auto* t = world.CreateObject("t")->AddComponent<Timed>();
    engine::RoutineHandle slow = t->StartRoutine(t->WaitSeconds(10, "slow"));
    t->StartRoutine(t->WaitOther(slow, "after"));
    world.Step(kDt);
    t->StopRoutine(slow);
    world.Step(kDt);
    world.Step(kDt);
    // The waiter does not resume inside StopRoutine, when the frame count is still 1, but in the
    // next step.
    EXPECT_EQ(t->journal, std::vector<std::string>{"after@2"});
    t->StopRoutine(slow);  // stopping again is a no-op
}

TEST(RoutineScheduler, RoutinesAndInvocationsEndWithTheirObject) {
    engine::World world;
    auto* object = world.CreateObject("t");
    auto* t = object->AddComponent<Timed>();
    int calls = 0;
    t->StartRoutine(t->WaitSeconds(0.5, "never"));
    t->Invoke(0.5, [&] { ++calls; });
    // The object goes at the end of the next step. Only 0.1 s pass until then, so the 0.5 s waits
    // are cut off by the destruction and have not simply fallen due.
    world.Destroy(object);
    world.Step(kDt);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
    for (int i = 0; i < 10; ++i) world.Step(kDt);
    EXPECT_EQ(calls, 0);
}

// Many owners, routines ending by themselves, stopped and started again in
// between: deactivating an object stops exactly its own routines.
TEST(RoutineScheduler, DeactivatingAnObjectStopsItsRoutinesOnly) {
    engine::World world;
    std::vector<engine::SceneObject*> objects;
    std::vector<Timed*> timed;
    for (int i = 0; i < 90; ++i) {
        objects.push_back(world.CreateObject("t" + std::to_string(i)));
        timed.push_back(objects.back()->AddComponent<Timed>());
        timed.back()->StartRoutine(timed.back()->WaitFrames(i % 2 ? 1 : 4, "ran"));
    }
    world.Step(kDt);  // the odd ones' routines end
    for (int i = 0; i < 90; i += 2)
        timed[static_cast<size_t>(i)]->StartRoutine(timed[static_cast<size_t>(i)]->WaitFrames(2, "late"));
    // Odd multiples of 3 have nothing left to stop, while even ones lose both routines: object 3
    // keeps ran@1, object 6 writes nothing, and object 2, still active, gets late@3 and ran@4.
    for (int i = 0; i < 90; i += 3) objects[static_cast<size_t>(i)]->SetActive(false);
    for (int f = 0; f < 5; ++f) world.Step(kDt);
    for (size_t i = 0; i < timed.size(); ++i) {
        std::vector<std::string> expected;
        if (i % 2) expected.push_back("ran@1");
        if (i % 2 == 0 && i % 3 != 0) expected = {"late@3", "ran@4"};
        EXPECT_EQ(timed[i]->journal, expected) << i;
    }
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST(RoutineScheduler, EachInvokeRunsOnceAfterItsDelay) {
    engine::World world;
    auto* t = world.CreateObject("t")->AddComponent<Timed>();
    std::vector<uint64_t> frames;
    t->Invoke(0.2, [&] { frames.push_back(world.GetTime().FrameCount()); });
    t->Invoke(0.2, [&] { frames.push_back(world.GetTime().FrameCount()); });
    for (int i = 0; i < 5; ++i) world.Step(kDt);
    EXPECT_EQ(frames, (std::vector<uint64_t>{2, 2}));
}

// Routines waiting for others found among many, after some ended or were
// stopped (their entries swept), and a stop of one already gone.
TEST(RoutineScheduler, AWaitForAnotherRoutineEndsWhenThatOneDoes) {
    engine::World world;
    auto* t = world.CreateObject("t")->AddComponent<Timed>();
    std::vector<engine::RoutineHandle> waited;
    for (int i = 0; i < 12; ++i) waited.push_back(t->StartRoutine(t->WaitFrames(1 + i % 4, "w" + std::to_string(i))));
    t->StopRoutine(waited[5]);
    world.Step(kDt);  // w0, w4 and w8 end
    t->StartRoutine(t->WaitOther(waited[9], "after9"));
    // w5 is already stopped: its waiter neither hangs nor goes on at once, but resumes in frame 2.
    t->StartRoutine(t->WaitOther(waited[5], "after5"));
    t->StartRoutine(t->WaitOther(waited[3], "after3"));
    // w0 has ended, so its old handle must not stop any other routine; the full list below would
    // show a missing one.
    t->StopRoutine(waited[0]);
    for (int f = 0; f < 5; ++f) world.Step(kDt);
    // A waiter started after the one it waits for sees it end in the same pass.
    const std::vector<std::string> expected = {"w0@1", "w4@1", "w8@1",  "w1@2", "w9@2", "after9@2", "after5@2",
                                               "w2@3", "w6@3", "w10@3", "w3@4", "w7@4", "w11@4",    "after3@4"};
    EXPECT_EQ(t->journal, expected);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}
