/*
 * Steps a world by chosen frame times and checks where its tweens have put the objects. Each test
 * builds a Fixture, hands a TweenSequence to the tweener, and then lets World::Step advance it;
 * Play alone neither finishes a sequence nor calls its completion. Completions are recorded
 * through lambdas that capture test locals by reference, so the Fixture and counters must outlive
 * the steps.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace {

// A quarter is exact in binary, so four frames add up to exactly the one-second duration with no
// rounding left over.
constexpr float kQuarter = 0.25f;

// The object and the tweener are both obtained from world, so world must stay declared first:
// members are initialised in that order.
struct Fixture {
    engine::World world;
    engine::SceneObject* object = world.CreateObject("Moving");
    engine::Tweener& tweener = engine::Tweener::Of(world);
};

}  // namespace

TEST(Tweener, MovesTurnsAndScalesTogetherOverOneDurationThenCompletesOnce) {
    Fixture f;
    f.object->SetRotation(350);
    int completions = 0;
    f.tweener.Play(engine::TweenSequence()
                       .LocalMove(*f.object, {2, -4, 0})
                       .Rotate(*f.object, 10.0f)
                       .ScaleTo(*f.object, 0.5f)
                       .Duration(1.0f)
                       .SetEase(engine::Ease::Linear)
                       .OnComplete([&] { ++completions; }));
    // Two quarter frames reach half time, and linear easing makes that half of each change: x 0 to
    // 2 gives 1, y 0 to -4 gives -2, scale 1 to 0.5 gives 0.75.
    f.world.Step(kQuarter);
    f.world.Step(kQuarter);
    EXPECT_NEAR(f.object->LocalPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(f.object->LocalPosition().y, -2.0f, 1e-5f);
    // The shortest way from 350 to 10 is +20 through 0.
    EXPECT_TRUE(engine::SameZRotation(engine::Quat::FromZDegrees(f.object->Rotation()), engine::Quat::FromZDegrees(0)));
    EXPECT_NEAR(f.object->LocalScale().x, 0.75f, 1e-5f);
    EXPECT_EQ(completions, 0);

    f.world.Step(kQuarter);
    f.world.Step(kQuarter);
    EXPECT_EQ(f.object->LocalPosition(), (engine::Vec3{2, -4, 0}));
    EXPECT_TRUE(
        engine::SameZRotation(engine::Quat::FromZDegrees(f.object->Rotation()), engine::Quat::FromZDegrees(10)));
    EXPECT_EQ(f.object->LocalScale(), (engine::Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(f.tweener.PlayingCount(), 0u);
    // A further frame after the end must not call the completion again.
    f.world.Step(kQuarter);
    EXPECT_EQ(completions, 1);
}

TEST(Tweener, DefaultEaseOutCoversMoreThanHalfTheWayAtHalfTime) {
    Fixture f;
    // No SetEase here, so the default curve applies: 0.75 of the way to 4 is 3, where linear would
    // give 2.
    f.tweener.Play(engine::TweenSequence().LocalMove(*f.object, {4, 0, 0}).Duration(1.0f));
    f.world.Step(0.5f);
    EXPECT_NEAR(f.object->LocalPosition().x, 3.0f, 1e-5f);  // 1 - (1 - 0.5)^2 = 0.75
}

TEST(Tweener, TurnsTheShortestWayRound) {
    struct Case {
        float from, to, turn;
    };
    // The expected turn is signed. Whole turns drop out, so 720 to 45 is 45, and -90 to 180 is 270
    // - 360 = -90. An exact half turn could go either way and is settled as -180.
    for (const Case c : {Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 90, 90}, Case{-90, 180, -90}, Case{720, 45, 45},
                         Case{0, 180, -180}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        EXPECT_NEAR(engine::ShortestTurnDegrees(c.from, c.to), c.turn, 1e-4f);
    }
}

TEST(Tweener, ZeroDurationEndsAtTheNextFrame) {
    Fixture f;
    bool done = false;
    f.tweener.Play(
        engine::TweenSequence().LocalMove(*f.object, {1, 1, 0}).Duration(0).OnComplete([&] { done = true; }));
    EXPECT_FALSE(done);
    f.world.Step(1.0f / 60);
    EXPECT_TRUE(done);
    EXPECT_EQ(f.object->LocalPosition(), (engine::Vec3{1, 1, 0}));
}

TEST(Tweener, SequenceWhoseTargetDiesIsDroppedWithoutCompleting) {
    Fixture f;
    engine::SceneObject* other = f.world.CreateObject("Other");
    bool done = false;
    f.tweener.Play(
        engine::TweenSequence().LocalMove(*f.object, {1, 0, 0}).ScaleTo(*other, 2).Duration(0.5f).OnComplete([&] {
            done = true;
        }));
    // This frame gets the sequence under way, a fifth of its duration, before one of its two
    // targets is destroyed.
    f.world.Step(0.1f);
    f.world.Destroy(other);
    f.world.Step(0.1f);
    // One more second, well past the 0.4 s that were left. The surviving target does not keep the
    // sequence alive: losing one target drops the whole of it.
    for (int i = 0; i < 10; ++i) f.world.Step(0.1f);
    EXPECT_FALSE(done);
    EXPECT_EQ(f.tweener.PlayingCount(), 0u);
}

TEST(Tweener, CompletionMayStartTheNextSequenceAndKillStopsOne) {
    Fixture f;
    int legs = 0;
    // The completion calls Play while the tweener is still handling the first sequence, so the
    // tweener must cope with a sequence being added from inside its own update.
    f.tweener.Play(engine::TweenSequence().LocalMove(*f.object, {1, 0, 0}).Duration(0.1f).OnComplete([&] {
        ++legs;
        f.tweener.Play(
            engine::TweenSequence().LocalMove(*f.object, {1, 1, 0}).Duration(0.1f).OnComplete([&] { ++legs; }));
    }));
    // Five frames for two legs of one frame each, so the test does not depend on whether the
    // second leg starts in the frame that ended the first.
    for (int i = 0; i < 5; ++i) f.world.Step(0.1f);
    EXPECT_EQ(legs, 2);
    EXPECT_EQ(f.object->LocalPosition(), (engine::Vec3{1, 1, 0}));

    const auto handle = f.tweener.Play(engine::TweenSequence().LocalMove(*f.object, {5, 5, 0}).Duration(1.0f));
    EXPECT_TRUE(f.tweener.IsPlaying(handle));
    f.tweener.Kill(handle);
    EXPECT_FALSE(f.tweener.IsPlaying(handle));
    // Half the killed sequence's duration passes, yet the object stays where it was: killing
    // neither jumps to the end nor goes back.
    f.world.Step(0.5f);
    EXPECT_EQ(f.object->LocalPosition(), (engine::Vec3{1, 1, 0}));
}
