/*
 * Checks the dotted line drawn between two points: the arc its dots follow, how many it takes,
 * where they sit, how they blink and how they are parked and reused. A small JSON scene is loaded
 * for each case, and a test either sets the ends and redraws directly or steps frames so that the
 * component redraws on its own timer. Two lists carry state from one redraw to the next:
 * activeDotsPool holds the dots of the current line, lineDotsPool the hidden ones waiting for
 * reuse.
 */
#include "input/DottedLineRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"

namespace {

// Both ends start at the same point, so no dot is due until a test moves one. The dot counts below
// follow from the spacing of 0.5, the frame counts from the period of 0.1 s.
constexpr const char* kLineJson = R"({"format": 1,
  "templates": [{"id": "dot", "object": {"name": "Dot", "components": [{"type": "SpriteRenderer"}]}}],
  "scenes": [{"name": "Line", "objects": [
    {"id": "dots", "name": "Dots"},
    {"name": "Line", "components": [
      {"type": "DottedLineRenderer", "id": "line", "StartingPosition": [0, 0], "EndPosition": [0, 0],
       "distanceBetweenDots": 0.5, "timePerUpdate": 0.1,
       "spriteDotTemplate": "@dot", "spriteDotsContainerParent": "#dots"}]}
  ]}]
})";

struct LineWorld {
    LineWorld() {
        world = MakeTestWorld({kLineJson});
        world->LoadScene("Line");
        line = world->FindObject("Line")->GetComponent<DottedLineRenderer>();
    }
    // Sets the ends and redraws at once.
    void Draw(engine::Vec2 start, engine::Vec2 end) {
        line->StartingPosition = start;
        line->EndPosition = end;
        line->RedrawLine();
    }
    // Compares the whole name, so the container object "Dots" is not counted.
    int DotObjects() const {
        int n = 0;
        for (engine::SceneObject* o : world->AllObjects()) n += o->Name() == "Dot";
        return n;
    }
    // One flag for each dot from the start of the line onwards. A dot in activeDotsPool can be
    // switched off by the blinking, so the pool's size is not the number of visible dots.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const engine::ObjectRef& d : line->activeDotsPool) shown.push_back(d->ActiveSelf());
        return shown;
    }
    std::unique_ptr<engine::World> world;
    DottedLineRenderer* line = nullptr;
};

void ExpectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

}  // namespace

// Angle and length are interpolated separately. Halfway from (2, 0) to (0, 3) the direction has
// turned 45 degrees and the length is 2.5, so both components are 2.5 / sqrt(2), about 1.77.
TEST(DottedLineRenderer, SlerpTurnsTheDirectionAndScalesTheLength) {
    ExpectNear(DottedLineRenderer::Slerp({2, 0}, {0, 3}, 0), {2, 0});
    ExpectNear(DottedLineRenderer::Slerp({2, 0}, {0, 3}, 1), {0, 3});
    const float half = 2.5f / std::sqrt(2.0f);
    ExpectNear(DottedLineRenderer::Slerp({2, 0}, {0, 3}, 0.5f), {half, half});
    // Along one ray from the origin the arc is the straight line.
    ExpectNear(DottedLineRenderer::Slerp({0, -4}, {0, -1}, 0.5f), {0, -2.5f});
    // From the origin there is no direction to turn: straight.
    ExpectNear(DottedLineRenderer::Slerp({0, 0}, {2, 2}, 0.25f), {0.5f, 0.5f});
}

// The count is distance / spacing rounded down: 2.2 / 0.5 = 4.4 gives 4 dots. The last case would
// ask for two billion and is held at kMaxDots.
TEST(DottedLineRenderer, NeedsOneDotForEveryWholeSpacingOfTheDistance) {
    struct Case {
        engine::Vec2 start, end;
        float spacing;
        int dots;
    };
    const Case cases[] = {
        {{0, 0}, {0.4f, 0}, 0.5f, 0},   // shorter than one spacing: no dots
        {{0, 0}, {2, 0}, 0.5f, 4},      // four spacings exactly
        {{1, 1}, {1, -1.2f}, 0.5f, 4},  // 2.2 long
        {{0, 0}, {3, 0}, 0.0f, 0},      // no spacing: no dots rather than endless ones
        {{0, 0}, {3, 0}, -1.0f, 0},    {{0, 0}, {1e9f, 0}, 0.5f, DottedLineRenderer::kMaxDots},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dots);
        // A new world for each case, so DotObjects counts only the dots cloned for this one.
        LineWorld w;
        w.line->distanceBetweenDots = FloatReference(c.spacing);
        w.Draw(c.start, c.end);
        EXPECT_EQ(w.line->ammountOfNecesaryActiveDots, c.dots);
        EXPECT_EQ(static_cast<int>(w.line->activeDotsPool.size()), c.dots);
        EXPECT_EQ(w.DotObjects(), c.dots);
    }
}

// Dot k of n sits at k / n of the arc. With 8 dots the last is at 7/8, which leaves the end point
// itself free.
TEST(DottedLineRenderer, DotsStartOnTheTileAndStopShortOfTheMarker) {
    LineWorld w;
    w.Draw({-1, -4}, {1, 0});  // 4.47 long: 8 dots
    ASSERT_EQ(w.line->activeDotsPool.size(), 8u);
    EXPECT_FLOAT_EQ(w.line->distancePercentageBetweenDots, 1.0f / 8);
    for (size_t k = 0; k < 8; ++k) {
        const engine::Vec2 expected = DottedLineRenderer::Slerp({-1, -4}, {1, 0}, static_cast<float>(k) / 8);
        ExpectNear(w.line->activeDotsPool[k]->Position().xy(), expected);
        EXPECT_EQ(w.line->activeDotsPool[k]->Parent(), w.world->FindObject("Dots"));
    }
    ExpectNear(w.line->activeDotsPool[0]->Position().xy(), {-1, -4});
}

TEST(DottedLineRenderer, OddAndEvenDotsSwapAtEveryRedraw) {
    LineWorld w;
    w.Draw({0, 0}, {0, 2.6f});  // 5 dots, blink phase false
    // Dot 0 stays lit in both phases; only the dots after it alternate, first 1 and 3, then 2 and
    // 4.
    EXPECT_EQ(w.Shown(), (std::vector<bool>{true, true, false, true, false}));
    EXPECT_TRUE(w.line->turningOffPairNumbers);
    w.line->RedrawLine();
    EXPECT_EQ(w.Shown(), (std::vector<bool>{true, false, true, false, true}));
}

// Surplus dots are parked from the far end and taken back from the end of the list, so each
// returns to the index it had before. Comparing references, not positions, proves that they are
// the same objects.
TEST(DottedLineRenderer, ReusesParkedDotsLastParkedFirstBeforeCloning) {
    LineWorld w;
    w.Draw({0, 0}, {0, 2.6f});
    const std::vector<engine::ObjectRef> first = w.line->activeDotsPool;
    w.Draw({0, 0}, {0, 1.1f});  // 2 dots: 4, 3, 2 parked in that order
    ASSERT_EQ(w.line->activeDotsPool.size(), 2u);
    ASSERT_EQ(w.line->lineDotsPool.size(), 3u);
    EXPECT_TRUE(w.line->lineDotsPool[0] == first[4]);
    EXPECT_TRUE(w.line->lineDotsPool[2] == first[2]);
    for (const engine::ObjectRef& d : w.line->lineDotsPool) EXPECT_FALSE(d->ActiveSelf());
    w.Draw({0, 0}, {0, 3.1f});  // 6 dots: the three parked ones back in order, one new
    ASSERT_EQ(w.line->activeDotsPool.size(), 6u);
    for (size_t k = 0; k < 5; ++k) EXPECT_TRUE(w.line->activeDotsPool[k] == first[k]) << k;
    EXPECT_TRUE(w.line->lineDotsPool.empty());
    EXPECT_EQ(w.DotObjects(), 6);
}

// The times noted below include the first frame: five frames make 0.083 s and seven make 0.117 s.
// The sixth lands on about 0.1 s, where rounding could decide, so nothing is checked there.
TEST(DottedLineRenderer, RedrawsOnItsFirstFrameThenEveryTimePerUpdate) {
    LineWorld w;
    w.line->EndPosition = {0, 1.1f};
    w.world->Step(kFrame);  // first frame: drawn at once
    EXPECT_EQ(w.line->activeDotsPool.size(), 2u);
    w.line->EndPosition = {0, 2.1f};
    for (int i = 0; i < 4; ++i) w.world->Step(kFrame);  // 0.083 s of 0.1 gone: not yet
    EXPECT_EQ(w.line->activeDotsPool.size(), 2u);
    w.world->Step(kFrame);
    w.world->Step(kFrame);  // 0.117 s: run out
    EXPECT_EQ(w.line->activeDotsPool.size(), 4u);
}

TEST(DottedLineRenderer, HidingTheLineParksEveryDotAndShowingItWaitsForTheNextRedraw) {
    LineWorld w;
    w.line->EndPosition = {0, 2.1f};
    w.world->Step(kFrame);
    ASSERT_EQ(w.line->activeDotsPool.size(), 4u);
    const engine::ObjectRef firstDot = w.line->activeDotsPool[0];
    w.world->FindObject("Line")->SetActive(false);
    EXPECT_TRUE(w.line->activeDotsPool.empty());
    ASSERT_EQ(w.line->lineDotsPool.size(), 4u);
    // Parking from the far end puts dot 0 last in the list, so the next redraw takes it first and
    // it leads the line again.
    EXPECT_TRUE(w.line->lineDotsPool.back() == firstDot);
    w.world->FindObject("Line")->SetActive(true);
    w.world->Step(kFrame);
    // Only the very first frame draws at once; a line shown again has to wait out its timer.
    EXPECT_TRUE(w.line->activeDotsPool.empty());
    for (int i = 0; i < 6; ++i) w.world->Step(kFrame);
    EXPECT_EQ(w.line->activeDotsPool.size(), 4u);
    EXPECT_TRUE(w.line->activeDotsPool[0] == firstDot);
    EXPECT_EQ(w.DotObjects(), 4);
}
