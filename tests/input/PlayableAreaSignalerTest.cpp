/*
 * Checks the life of a playable area: its pulse in size and colour, the switch of colours while
 * the drag marker lies over it, and its shrinking and removal once retired. Each test loads one
 * area with two small colliders parked away from it, then steps frames and compares scale and
 * colour with the time passed. Physics steps do not fall exactly on frames, so most timed checks
 * allow a margin worked out from the speed of change.
 */
#include "input/PlayableAreaSignaler.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

// An area pulsing between 0.9 and 1.2 in 0.5 s halves, and a marker parked
// away from it. `lerp` is the half-pulse time.
std::string AreaJson(float lerp = 0.5f) {
    // The area is given no scale, so its first half grows from 1 and not from minSize. The two
    // circles differ in their tag: only "Marker" carries "InputMarker".
    return R"({"format": 1, "scenes": [{"name": "Area", "objects": [
      {"name": "Area", "layer": "Table", "components": [
        {"type": "SpriteRenderer", "color": [0, 0, 0, 1]},
        {"type": "BoxCollider2D", "isTrigger": true, "size": [0.6, 1.1]},
        {"type": "PlayableAreaSignaler", "maxSize": [1.2, 1.2, 1.2], "minSize": [0.9, 0.9, 0.9],
         "startColor": [0, 0, 0, 0.5], "expandedColor": [0, 0, 0, 1],
         "highlightedStartColor": [1, 1, 0, 0.5], "highlightedExpandedColor": [1, 1, 0, 1],
         "lerpTime": )" +
           std::to_string(lerp) + R"(}]},
      {"name": "Marker", "tag": "InputMarker", "position": [5, 5, 0], "components": [
        {"type": "CircleCollider2D", "radius": 0.1}]},
      {"name": "Other", "position": [6, 6, 0], "components": [{"type": "CircleCollider2D", "radius": 0.1}]}
    ]}]})";
}

struct AreaWorld {
    explicit AreaWorld(float lerp = 0.5f) {
        world = MakeTestWorld({AreaJson(lerp)});
        world->LoadScene("Area");
        area = world->FindObject("Area")->GetComponent<PlayableAreaSignaler>();
        renderer = world->FindObject("Area")->GetComponent<engine::SpriteRenderer>();
        // One frame runs before the clock is read, so test times count from a point at which the
        // area has already started.
        world->Step(kFrame);
        started = world->GetTime().SinceStart();
    }
    // Runs frames until `seconds` have passed since the first frame.
    void RunUntil(double seconds) {
        while (world->GetTime().SinceStart() - started < seconds - 1e-9) world->Step(kFrame);
    }
    // Runs frames while the pulse direction stays `direction`; returns the
    // time of the turn since the first frame.
    double RunWhileUpScalingIs(bool direction) {
        // The limit of 600 frames makes a pulse that does not turn fail its check instead of
        // hanging the test.
        for (int i = 0; i < 600 && area->upScaling == direction; ++i) world->Step(kFrame);
        return world->GetTime().SinceStart() - started;
    }
    float Scale() const { return area->Owner().LocalScale().x; }

    std::unique_ptr<engine::World> world;
    PlayableAreaSignaler* area = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    double started = 0;
};

// The physics step follows the frame in 0.02 s steps: allow one step of drift.
constexpr float kStepSlack = 0.02f;

}  // namespace

TEST(PlayableAreaSignaler, GrowsToMaxSizeThenShrinksToMinSizeEachHalfInLerpTime) {
    AreaWorld w;
    EXPECT_TRUE(w.area->upScaling);
    w.RunUntil(0.25);
    // The margin is the full size range times one physics step over the half time: 0.3 * 0.02 /
    // 0.5 = 0.012, plus a little for rounding.
    EXPECT_NEAR(w.Scale(), 1.1f, 0.3f * kStepSlack / 0.5f + 1e-3f);  // halfway from 1 to 1.2
    EXPECT_NEAR(w.renderer->color.a, 0.75f, 0.5f * kStepSlack / 0.5f + 1e-3f);
    const double top = w.RunWhileUpScalingIs(true);
    EXPECT_NEAR(top, 0.5, kStepSlack);
    // At the turn the size is exactly the target, with no overshoot, and the next half starts from
    // there.
    EXPECT_FLOAT_EQ(w.Scale(), 1.2f);
    EXPECT_FLOAT_EQ(w.renderer->color.a, 1.0f);
    EXPECT_EQ(w.area->baseScale, (engine::Vec3{1.2f, 1.2f, 1.2f}));
    const double bottom = w.RunWhileUpScalingIs(false);
    // Shrinking from 1.2 to 0.9 covers more than the first growth from 1 to 1.2 but takes the same
    // time: lerpTime sets the duration, not the speed.
    EXPECT_NEAR(bottom - top, 0.5, kStepSlack);
    EXPECT_FLOAT_EQ(w.Scale(), 0.9f);
    EXPECT_FLOAT_EQ(w.renderer->color.a, 0.5f);
}

TEST(PlayableAreaSignaler, TheMarkerOverTheAreaSwitchesToTheHighlightedColours) {
    AreaWorld w;
    engine::SceneObject* marker = w.world->FindObject("Marker");
    engine::SceneObject* other = w.world->FindObject("Other");
    other->SetPosition({0, 0, 0});  // an untagged collider changes nothing
    w.RunUntil(0.1);
    EXPECT_EQ(w.area->targetExpandedColor, (engine::Rgba{0, 0, 0, 1}));
    marker->SetPosition({0.1f, 0.2f, 0});
    w.RunUntil(0.2);
    EXPECT_EQ(w.area->targetStartColor, (engine::Rgba{1, 1, 0, 0.5f}));
    EXPECT_EQ(w.area->targetExpandedColor, (engine::Rgba{1, 1, 0, 1}));
    w.RunWhileUpScalingIs(true);
    EXPECT_EQ(w.renderer->color, (engine::Rgba{1, 1, 0, 1}));  // the half ended on the highlighted top
    marker->SetPosition({5, 5, 0});
    // RunUntil counts from `started`, so the present time is converted first; the added 0.05 s
    // leaves room for a physics step to notice that the marker has gone.
    w.RunUntil(w.world->GetTime().SinceStart() - w.started + 0.05);
    EXPECT_EQ(w.area->targetStartColor, (engine::Rgba{0, 0, 0, 0.5f}));
    EXPECT_EQ(w.area->targetExpandedColor, (engine::Rgba{0, 0, 0, 1}));
}

TEST(PlayableAreaSignaler, AnAreaRetiredInMidPulseShrinksFromWhereItIsAndIsDestroyed) {
    AreaWorld w;
    w.world->FindObject("Marker")->SetPosition({0, 0, 0});  // retired while highlighted
    w.RunUntil(0.25);
    // This only asks for the exit. A later step sets exitConfigured and records the current scale
    // in baseScale, which is why the loop below waits before reading it.
    w.area->exitSignal();
    const double exitAt = w.world->GetTime().SinceStart();
    while (!w.area->exitConfigured) w.world->Step(kFrame);
    const float from = w.area->baseScale.x;
    EXPECT_GT(from, 1.05f);
    while (w.world->GetTime().SinceStart() - exitAt < 0.25) w.world->Step(kFrame);
    ASSERT_NE(w.world->FindObject("Area"), nullptr);
    // The area shrinks from `from` to zero in 0.5 s, so half of it is left after 0.25 s.
    EXPECT_NEAR(w.Scale(), from / 2, from * 2 * kStepSlack / 0.5f);
    while (w.world->FindObject("Area") && w.world->GetTime().SinceStart() - exitAt < 2) w.world->Step(kFrame);
    // Looked up by name, because the `area` pointer must not be used once the object is destroyed.
    EXPECT_EQ(w.world->FindObject("Area"), nullptr);
    EXPECT_NEAR(w.world->GetTime().SinceStart() - exitAt, 0.5, 2 * kStepSlack);
}

TEST(PlayableAreaSignaler, ALerpTimeOfZeroJumpsWithoutBreakingTheAnimation) {
    AreaWorld w(0.0f);
    w.RunUntil(0.1);
    // A progress computed as time / lerpTime would divide by zero here and could spoil the scale
    // with a value that is not finite.
    EXPECT_TRUE(std::isfinite(w.Scale()));
    // With no time to pass through, each half lands at once on its end, so no size in between may
    // show.
    EXPECT_TRUE(w.Scale() == 0.9f || w.Scale() == 1.2f);
    w.area->exitSignal();
    w.RunUntil(0.2);
    EXPECT_EQ(w.world->FindObject("Area"), nullptr);
}
