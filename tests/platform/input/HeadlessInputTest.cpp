/*
 * Drives a scripted input source frame by frame through a world and checks what comes out on the
 * pointer and touch side. Events reach the input either as text through LoadScript or as code
 * through Schedule, wait under a frame number, and are delivered as World::Step advances, so the
 * input has to be installed in the world before stepping. Frame numbers count from 1, which is the
 * first Step.
 */
#include "platform/input/HeadlessInput.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

TEST(HeadlessInput, ScriptedEventsAreSeenInTheirFrame) {
    engine::World world;
    auto input = std::make_shared<engine::HeadlessInput>();
    engine::Input::Install(world, input);
    // Camera at (1, 2), half height 5, on the 540x960 screen: 96 pixels a unit.
    engine::SceneObject* cameraObject = world.CreateObject("Camera");
    cameraObject->SetPosition({1, 2, -10});
    cameraObject->AddComponent<engine::Camera>();
    const auto errors = input->LoadScript(
        "# a drag\n"
        "2 press 270 480\n"
        "\n"
        "3 move 1 2 world   # the camera's centre\n"
        "3 move 2 3 world\n"
        "5 touch-down 10 20 finger 3\n");
    ASSERT_TRUE(errors.empty());
    // The comment line and the blank line add nothing, so four events remain.
    EXPECT_EQ(input->PendingCount(), 4u);
    world.Step(1.0f / 60);
    EXPECT_FALSE(input->PrimaryButtonDown());
    world.Step(1.0f / 60);
    EXPECT_TRUE(input->PrimaryButtonDown());
    EXPECT_EQ(input->PointerPosition(), (engine::Vec2{270, 480}));
    // Both moves belong to frame 3 and pass in one step, so the last one wins. World point (2, 3)
    // lies one unit right of and above the camera's centre, which adds 96 pixels on each axis to
    // the screen centre (270, 480).
    world.Step(1.0f / 60);
    EXPECT_EQ(input->PointerPosition(), (engine::Vec2{270 + 96, 480 + 96}));
    // Frame 4 has no event; the touch arrives with the step after it.
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    ASSERT_EQ(input->TouchCount(), 1);
    EXPECT_EQ(input->GetTouch(0).fingerId, 3);
    EXPECT_EQ(input->PendingCount(), 0u);
}

TEST(HeadlessInput, ABadScriptNamesEveryBadLineAndSchedulesNothing) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"3 press 10", "expected FRAME ACTION X Y"},
        {"0 press 1 2", "the frame must be a whole number from 1"},
        {"x press 1 2", "the frame must be a whole number from 1"},
        {"3 tap 1 2", "unknown action \"tap\""},
        {"3 press 1 y", "the position must be two finite numbers"},
        {"3 press inf 2", "the position must be two finite numbers, not \"inf 2\""},
        {"3 press 1 nan", "the position must be two finite numbers"},
        {"3 press 1e999 2", "the position must be two finite numbers"},
        {"3 press 1 2 finger", "unexpected \"finger\""},
        {"3 press 1 2 sideways", "unexpected \"sideways\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine::HeadlessInput input;
        const auto errors = input.LoadScript(std::string("1 press 1 1\n") + c.line + "\n");
        ASSERT_EQ(errors.size(), 1u);
        // rfind with start position 0 can match just at the beginning, so this is a prefix test.
        EXPECT_EQ(errors[0].rfind("line 2: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
        EXPECT_EQ(input.PendingCount(), 0u);
    }
}

// Events come out by frame and, within a frame, in the order they were given,
// however the script and the code interleave them.
TEST(HeadlessInput, EventsGivenOutOfOrderArriveByFrameThenInTheOrderGiven) {
    engine::World world;
    auto input = std::make_shared<engine::HeadlessInput>();
    engine::Input::Install(world, input);
    using Kind = engine::PointerEvent::Kind;
    ASSERT_TRUE(
        input->LoadScript("3 touch-down 3 0 finger 2\n1 touch-down 1 0 finger 1\n3 touch-move 4 0 finger 2\n").empty());
    input->Schedule(2, {Kind::TouchMove, {2, 0}, 1});
    input->Schedule(3, {Kind::TouchMove, {5, 0}, 1});
    world.Step(1.0f / 60);
    ASSERT_EQ(input->TouchCount(), 1);
    EXPECT_EQ(input->GetTouch(0).position.x, 1);
    world.Step(1.0f / 60);
    EXPECT_EQ(input->GetTouch(0).position.x, 2);
    world.Step(1.0f / 60);
    // Frame 3 holds three events: the down of finger 2 is applied first, and
    // the one-change-per-frame rule holds its move back to the next frame.
    ASSERT_EQ(input->TouchCount(), 2);
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    EXPECT_EQ(input->PendingCount(), 0u);
    // Touches are looked up by finger id, so the check does not depend on their order in the list.
    // Zero differs from both expected positions, so a missing finger fails.
    float finger1 = 0, finger2 = 0;
    for (int i = 0; i < input->TouchCount(); ++i)
        (input->GetTouch(i).fingerId == 1 ? finger1 : finger2) = input->GetTouch(i).position.x;
    EXPECT_EQ(finger1, 5);
    EXPECT_EQ(finger2, 4);
}
