#include "table/DominoTilePlayAnimator.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

struct Stage {
    std::unique_ptr<engine::World> world = MakeTestWorld({});
    engine::SceneObject* holder = world->CreateObject("PlayedTiles");
    engine::SceneObject* tile = world->CreateObject("Tile");
    engine::SpriteRenderer* renderer = tile->AddComponent<engine::SpriteRenderer>();
    DominoTilePlayAnimator* animator = world->CreateObject("Animator")->AddComponent<DominoTilePlayAnimator>();
    int finished = 0;

    explicit Stage(float duration) {
        animator->playedDominoesContainer = holder;
        animator->dominoTableScale = FloatReference(0.75f);
        animator->dominoTilePlayAnimationDuration = FloatReference(duration);
        animator->onTileFinishedAnimatingMovement.AddListener([this] { ++finished; });
        // As the positioner leaves it: under the holder, still where the hand had it.
        tile->SetPosition({3, -8, 0});
        tile->SetRotation(90);
        tile->SetLocalScale(1.6f);
        tile->SetParent(holder, true);
    }
    DominoTilePlay Play() const { return DominoTilePlay(tile, {1, 2, 0}, engine::Quat::FromZDegrees(-90)); }
    void ExpectArrived() const {
        EXPECT_EQ(tile->LocalPosition(), (engine::Vec3{1, 2, 0}));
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
    stage.animator->PerformDominoPlayAnimation(stage.Play());
    EXPECT_EQ(stage.renderer->sortingOrder, 1);
    EXPECT_EQ(stage.animator->AnimatingTileRenderer(), stage.renderer);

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
    stage.animator->PerformDominoPlayAnimation(stage.Play());
    stage.ExpectArrived();
}

TEST(DominoTilePlayAnimator, PlayStartedDuringAnAnimationLeavesNoTileOnTop) {
    Stage stage(0.4f);
    engine::SceneObject* second = stage.world->CreateObject("Second", stage.holder);
    auto* secondRenderer = second->AddComponent<engine::SpriteRenderer>();
    stage.animator->PerformDominoPlayAnimation(stage.Play());
    stage.world->Step(0.2f);
    stage.animator->PerformDominoPlayAnimation(DominoTilePlay(second, {0, 0, 0}, engine::Quat::FromZDegrees(0)));
    stage.world->Step(0.2f);
    EXPECT_EQ(stage.renderer->sortingOrder, 0);
    EXPECT_EQ(secondRenderer->sortingOrder, 1);
    EXPECT_EQ(stage.animator->AnimatingTileRenderer(), secondRenderer);
    stage.world->Step(0.2f);
    EXPECT_EQ(secondRenderer->sortingOrder, 0);
    EXPECT_EQ(stage.finished, 2);
}
