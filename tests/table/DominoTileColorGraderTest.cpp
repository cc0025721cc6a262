/*
 * Checks the fades of a tile's colour by stepping a one-tile scene in fixed steps and reading the
 * sprite renderer. Starting a fade already applies its first step, so the expected colours count
 * the call itself as one step. The tests cover the course of a fade, other targets, a zero
 * duration and a fade begun while another runs.
 */
#include "table/DominoTileColorGrader.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

// Frames of 0.02 s with a fade of 0.1 s: five steps of a fifth each.
constexpr float kStep = 0.02f;
// Fading back takes 0.04 s, two steps, so it can finish before an older 0.1 s fade does.
constexpr const char* kTileJson = R"({"format": 1, "scenes": [{"name": "S", "objects": [
  {"name": "Tile", "components": [
    {"type": "SpriteRenderer", "color": [1, 1, 1, 1]},
    {"type": "DominoTileColorGrader", "DefaultColor": [1, 1, 1, 1], "targetColor": [0, 0.5, 0, 0.5],
     "fadeToTargetColorDuration": 0.1, "fadeToDefaultColorDuration": 0.04}]}
]}]})";

// One frame is run before the test takes over. The world owns the grader and the renderer, so both
// pointers last only as long as it does.
struct TileWorld {
    TileWorld() {
        world = MakeTestWorld({kTileJson});
        world->LoadScene("S");
        grader = world->FindObject("Tile")->GetComponent<DominoTileColorGrader>();
        renderer = world->FindObject("Tile")->GetComponent<engine::SpriteRenderer>();
        world->Step(kStep);
    }
    std::unique_ptr<engine::World> world;
    DominoTileColorGrader* grader = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
};

}  // namespace

TEST(DominoTileColorGrader, FadesOneStepAFrameFromTheFirstFrameAndEndsOnTheColour) {
    TileWorld w;
    w.grader->TransitionToTargetColor();
    EXPECT_NEAR(w.renderer->color.r, 0.8f, 1e-4f);  // first step in the frame it starts
    EXPECT_NEAR(w.renderer->color.a, 0.9f, 1e-4f);
    // Three steps taken by now, counting the call: red is 1 - 3 * 0.2 = 0.4.
    for (int i = 0; i < 2; ++i) w.world->Step(kStep);
    EXPECT_NEAR(w.renderer->color.r, 0.4f, 1e-4f);
    // More steps than the fade needs. The comparison is exact, so the fade has to finish on the
    // target itself and stay there.
    for (int i = 0; i < 5; ++i) w.world->Step(kStep);
    EXPECT_EQ(w.renderer->color, (engine::Rgba{0, 0.5f, 0, 0.5f}));
}

TEST(DominoTileColorGrader, OtherTargetsAndZeroDurations) {
    TileWorld w;
    w.grader->TransitionToTargetColor(engine::Rgba{0, 0, 1, 1});
    for (int i = 0; i < 6; ++i) w.world->Step(kStep);
    EXPECT_EQ(w.renderer->color, (engine::Rgba{0, 0, 1, 1}));
    w.grader->fadeToDefaultColorDuration = FloatReference(0.0f);
    w.grader->TransitionToDefaultColor();
    EXPECT_EQ(w.renderer->color, (engine::Rgba{1, 1, 1, 1}));  // at once
    // Passing a ColorReference also replaces the grader's own targetColor.
    w.grader->TransitionToTargetColor(ColorReference(engine::Rgba{1, 0, 0, 1}));
    EXPECT_EQ(w.grader->targetColor.Value(), (engine::Rgba{1, 0, 0, 1}));
}

TEST(DominoTileColorGrader, TheLatestFadeDecidesTheColourEvenWhenAnOlderOneEndsLater) {
    TileWorld w;
    w.grader->TransitionToTargetColor();  // 0.1 s to the dim colour
    w.world->Step(kStep);
    w.grader->TransitionToDefaultColor();  // 0.04 s back to default
    // The older fade has three steps left here and the newer one a single step. If the older kept
    // writing, the tile would end dim; ten frames outlast both.
    for (int i = 0; i < 10; ++i) w.world->Step(kStep);
    EXPECT_EQ(w.renderer->color, (engine::Rgba{1, 1, 1, 1}));
}
