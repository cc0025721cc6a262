/*
 * Feeds pointer and touch events into an input queue and checks the state each frame exposes: the
 * down, held and up flags, the pointer position and the touch list. Events are queued first and
 * take effect when the world steps. A frame applies what it can, but a second change to the same
 * button or finger stays queued for a later frame, so that short presses are not lost. The first
 * touch also drives the primary button and the pointer.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace {

using Kind = engine::PointerEvent::Kind;

// The input is installed on construction, so a test just queues events and calls Frame to have
// them applied. Position and finger default to zero for events where they don't matter.
struct InputWorld {
    InputWorld() {
        input = std::make_shared<engine::Input>();
        engine::Input::Install(world, input);
    }
    void Queue(Kind kind, engine::Vec2 at = {}, int finger = 0) { input->Enqueue({kind, at, finger}); }
    void Frame() { world.Step(1.0f / 60); }
    // down, held, up
    std::tuple<bool, bool, bool> Button() const {
        return {input->PrimaryButtonDown(), input->PrimaryButtonHeld(), input->PrimaryButtonUp()};
    }
    engine::World world;
    std::shared_ptr<engine::Input> input;
};

using Button = std::tuple<bool, bool, bool>;

}  // namespace

TEST(Input, APressAndItsReleaseQueuedTogetherAreSeenInTwoFrames) {
    InputWorld w;
    w.Queue(Kind::Press, {10, 20});
    w.Queue(Kind::Move, {30, 40});
    w.Queue(Kind::Release, {50, 60});
    w.Frame();
    // Held is already true in the frame of the press, and it is false again in the frame of the
    // release, where up alone is set.
    EXPECT_EQ(w.Button(), (Button{true, true, false}));
    EXPECT_EQ(w.input->PointerPosition(), (engine::Vec2{30, 40}));  // the move went through with the press
    w.Frame();
    EXPECT_EQ(w.Button(), (Button{false, false, true}));
    EXPECT_EQ(w.input->PointerPosition(), (engine::Vec2{50, 60}));
    w.Frame();
    EXPECT_EQ(w.Button(), (Button{false, false, false}));
    EXPECT_EQ(w.input->QueuedCount(), 0u);
}

TEST(Input, DownAndUpLastOneFrameAndHeldLastsInBetween) {
    InputWorld w;
    w.Queue(Kind::Press);
    w.Frame();
    w.Queue(Kind::Press);  // pressed again while held: no second down
    w.Frame();
    // Held suppresses the repeated press; otherwise down would be true again here.
    EXPECT_EQ(w.Button(), (Button{false, true, false}));
    w.Frame();
    EXPECT_EQ(w.Button(), (Button{false, true, false}));
    w.Queue(Kind::Release);
    w.Frame();
    EXPECT_EQ(w.Button(), (Button{false, false, true}));
    w.Queue(Kind::Release);  // released again: nothing
    w.Frame();
    EXPECT_EQ(w.Button(), (Button{false, false, false}));
}

TEST(Input, TheFirstTouchDrivesThePointerAndOthersDoNot) {
    InputWorld w;
    w.Queue(Kind::TouchDown, {1, 1}, 4);
    w.Queue(Kind::TouchDown, {9, 9}, 5);
    w.Frame();
    EXPECT_EQ(w.Button(), (Button{true, true, false}));
    EXPECT_EQ(w.input->TouchCount(), 2);
    EXPECT_EQ(w.input->GetTouch(0).fingerId, 4);
    EXPECT_EQ(w.input->GetTouch(1).phase, engine::TouchPhase::Began);
    // Finger 5 went down later in the same frame at (9, 9), yet the pointer stays with finger 4.
    EXPECT_EQ(w.input->PointerPosition(), (engine::Vec2{1, 1}));
    w.Queue(Kind::TouchMove, {7, 7}, 5);
    w.Queue(Kind::TouchMove, {2, 3}, 4);
    w.Frame();
    EXPECT_EQ(w.input->PointerPosition(), (engine::Vec2{2, 3}));
    EXPECT_EQ(w.input->GetTouch(0).phase, engine::TouchPhase::Moved);
    w.Queue(Kind::TouchUp, {7, 7}, 5);  // the other finger lifts: the pointer stays held
    w.Frame();
    EXPECT_EQ(w.Button(), (Button{false, true, false}));
    // A lifted touch stays listed for one frame with phase Ended, so that readers can see it
    // finish.
    EXPECT_EQ(w.input->GetTouch(1).phase, engine::TouchPhase::Ended);
    w.Queue(Kind::TouchUp, {2, 3}, 4);
    w.Frame();
    EXPECT_EQ(w.Button(), (Button{false, false, true}));
    // Finger 4 has just ended and is still listed; it goes one frame later, which empties the
    // list.
    EXPECT_EQ(w.input->TouchCount(), 1);  // finger 5 is gone the frame after it ended
    w.Frame();
    EXPECT_EQ(w.input->TouchCount(), 0);
    EXPECT_EQ(w.input->GetTouch(0).fingerId, 0);  // out of range: a default touch
}

TEST(Input, ACancelledTouchLetsThePointerGoWithoutAnUp) {
    InputWorld w;
    w.Queue(Kind::TouchDown, {5, 5}, 1);
    w.Frame();
    // Cancelling clears held but sets no up, so code waiting for a release does not mistake it for
    // a completed press.
    w.Queue(Kind::TouchCancel, {6, 6}, 1);
    w.Queue(Kind::TouchDown, {8, 8}, 2);  // a new press waits for the next frame
    w.Frame();
    EXPECT_EQ(w.Button(), (Button{false, false, false}));
    // A count of 1 shows the down of finger 2 is still queued while the cancelled touch is listed.
    ASSERT_EQ(w.input->TouchCount(), 1);
    EXPECT_EQ(w.input->GetTouch(0).phase, engine::TouchPhase::Canceled);
    w.Frame();
    EXPECT_EQ(w.Button(), (Button{true, true, false}));
    EXPECT_EQ(w.input->GetTouch(0).fingerId, 2);
}

TEST(Input, EventsForUnknownOrRepeatedFingersChangeNothing) {
    InputWorld w;
    w.Queue(Kind::TouchMove, {3, 3}, 9);
    w.Queue(Kind::TouchUp, {3, 3}, 9);
    w.Queue(Kind::TouchCancel, {3, 3}, 9);
    w.Frame();
    EXPECT_EQ(w.Button(), (Button{false, false, false}));
    EXPECT_EQ(w.input->TouchCount(), 0);
    w.Queue(Kind::TouchDown, {1, 1}, 2);
    w.Frame();
    // Finger 2 is already down, so a second down is dropped and does not even act as a move: the
    // position stays (1, 1).
    w.Queue(Kind::TouchDown, {4, 4}, 2);
    w.Frame();
    EXPECT_EQ(w.input->TouchCount(), 1);
    EXPECT_EQ(w.input->GetTouch(0).position, (engine::Vec2{1, 1}));
}
