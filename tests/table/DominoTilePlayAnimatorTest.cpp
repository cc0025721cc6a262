/*
 * Checks the move of a tile from a hand to the table. Stage builds a turned, scaled hand and a
 * separate holder for played tiles, starts plays on the animator and counts its arrival events.
 * The tests follow one play from its start through halfway to arrival, one with no duration, and
 * two that overlap.
 */
#include "table/DominoTilePlayAnimator.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

// Members are initialised in the order written, so the world must stay first: the objects below
// are created in it.
struct Stage {
    std::unique_ptr<engine::World> world = MakeTestWorld({});
    engine::SceneObject* holder = world->CreateObject("PlayedTiles");
    // A seat turned a quarter, its hand drawn smaller.
    engine::SceneObject* seat = world->CreateObject("Seat");
    engine::SceneObject* hand = world->CreateObject("Hand", seat);
    engine::SceneObject* tile = world->CreateObject("Tile", hand);
    engine::SpriteRenderer* renderer = tile->AddComponent<engine::SpriteRenderer>();
    DominoTilePlayAnimator* animator = world->CreateObject("Animator")->AddComponent<DominoTilePlayAnimator>();
    int finished = 0;

    explicit Stage(float duration) {
        animator->playedDominoesContainer = holder;
        animator->dominoTableScale = FloatReference(0.75f);
        animator->dominoTilePlayAnimationDuration = FloatReference(duration);
        // The listener keeps this Stage's address, so a Stage must stay where it was built and not
        // be moved.
        animator->onTileFinishedAnimatingMovement.AddListener([this] { ++finished; });
        holder->SetPosition({0.5f, 1, 0});
        seat->SetPosition({4, -6, 0});
        seat->SetRotation(90);
        hand->SetLocalScale(0.55f);
        // As the positioner leaves it: in the hand.
        tile->SetLocalPosition({-1, 0, 0});
        // Drawn size in the hand is 0.55 * 1.6 = 0.88, unlike the 0.75 it ends with on the table.
        tile->SetLocalScale(1.6f);
    }
    // The target position and turn are in the holder's space, which is why arrival is checked on
    // local values.
    DominoTilePlay Play() const { return DominoTilePlay(tile, {1, 2, 0}, engine::Quat::FromZDegrees(-90)); }
    // Holds after exactly one finished play, since it expects a count of 1. The tile itself ends
    // at scale 1; the table's 0.75 sits on the holder.
    void ExpectArrived() const {
        EXPECT_EQ(tile->Parent(), holder);
        EXPECT_EQ(tile->LocalPosition(), (engine::Vec3{1, 2, 0}));
        // Compared as rotations, not degrees, because -90 and 270 are the same turn.
        EXPECT_TRUE(
            engine::SameZRotation(engine::Quat::FromZDegrees(tile->Rotation()), engine::Quat::FromZDegrees(-90)));
        EXPECT_EQ(tile->LocalScale(), (engine::Vec3{1, 1, 1}));
        EXPECT_EQ(holder->LocalScale(), (engine::Vec3{0.75f, 0.75f, 0.75f}));
        EXPECT_EQ(renderer->sortingOrder, 0);
        EXPECT_EQ(animator->AnimatingTileRenderer(), nullptr);
        EXPECT_EQ(finished, 1);
    }
};

}  // namespace

TEST(DominoTilePlayAnimator, MovesTheTileAboveTheOthersAndReportsItsArrival) {
    Stage stage(0.4f);
    // World values, taken before the call, because the call gives the tile a new parent. Local
    // values would differ even when nothing moves on screen.
    const engine::Vec3 inHand = stage.tile->Position();
    const float turnInHand = stage.tile->Rotation();
    const engine::Vec3 sizeInHand = stage.tile->LossyScale();
    stage.animator->PerformDominoPlayAnimation(stage.Play());
    // On the table now, and the move starts where the hand had it on screen.
    EXPECT_EQ(stage.tile->Parent(), stage.holder);
    const engine::Vec3 at = stage.tile->Position(), size = stage.tile->LossyScale();
    EXPECT_NEAR(at.x, inHand.x, 1e-5f);
    EXPECT_NEAR(at.y, inHand.y, 1e-5f);
    EXPECT_NEAR(size.x, sizeInHand.x, 1e-5f);
    EXPECT_NEAR(size.y, sizeInHand.y, 1e-5f);
    EXPECT_NEAR(stage.tile->Rotation(), turnInHand, 1e-4f);
    EXPECT_EQ(stage.renderer->sortingOrder, 1);
    EXPECT_EQ(stage.animator->AnimatingTileRenderer(), stage.renderer);

    // Half of the 0.4 s: the tile is still on top, no arrival is reported, and the holder is still
    // larger than its final scale.
    stage.world->Step(0.2f);
    EXPECT_EQ(stage.finished, 0);
    EXPECT_EQ(stage.renderer->sortingOrder, 1);
    const engine::Vec3 halfway = stage.tile->LocalPosition();
    EXPECT_NE(halfway, (engine::Vec3{1, 2, 0}));
    // Turning from 90 to -90 the shortest way is a half turn, not more.
    EXPECT_GT(stage.holder->LocalScale().x, 0.75f);

    stage.world->Step(0.2f);
    stage.ExpectArrived();
}

TEST(DominoTilePlayAnimator, ZeroDurationPutsTheTileInPlaceAtOnce) {
    Stage stage(0.0f);
    // No step follows, so placing the tile, restoring its order and reporting arrival must all
    // happen inside this call.
    stage.animator->PerformDominoPlayAnimation(stage.Play());
    stage.ExpectArrived();
}

TEST(DominoTilePlayAnimator, PlayStartedDuringAnAnimationLeavesNoTileOnTop) {
    Stage stage(0.4f);
    engine::SceneObject* second = stage.world->CreateObject("Second", stage.holder);
    auto* secondRenderer = second->AddComponent<engine::SpriteRenderer>();
    stage.animator->PerformDominoPlayAnimation(stage.Play());
    stage.world->Step(0.2f);
    // Starts 0.2 s into the first play, with a tile that already lies in the holder.
    stage.animator->PerformDominoPlayAnimation(DominoTilePlay(second, {0, 0, 0}, engine::Quat::FromZDegrees(0)));
    stage.world->Step(0.2f);
    // The first play's 0.4 s are over and its tile is back at order 0. Its end must not clear the
    // renderer of the newer play, which has 0.2 s to go.
    EXPECT_EQ(stage.renderer->sortingOrder, 0);
    EXPECT_EQ(secondRenderer->sortingOrder, 1);
    EXPECT_EQ(stage.animator->AnimatingTileRenderer(), secondRenderer);
    stage.world->Step(0.2f);
    EXPECT_EQ(secondRenderer->sortingOrder, 0);
    // Each play reports once, even though they overlapped.
    EXPECT_EQ(stage.finished, 2);
}
