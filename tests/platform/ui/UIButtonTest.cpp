/*
 * Checks which of two overlapping buttons a pointer press and release click. Each case builds a
 * fresh world, attaches counters to both buttons, schedules pointer events on fixed frames and
 * steps past the last of them. A click needs press and release on the same button, and where
 * buttons overlap the one with the higher sorting order that can take taps gets it.
 */
#include "platform/ui/UIButton.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/ui/UIImage.h"
#include "support/TestWorld.h"

namespace {
// Two buttons, 100×100 pixels with their lower-left corner at the screen's;
// "Top" is drawn over "Bottom" where they overlap (x 50 to 100).
constexpr const char* kScene = R"({"format": 1,
  "scenes": [{"name": "S", "objects": [
    {"name": "Bottom", "components": [
      {"type": "UIImage", "anchor": [0, 0], "pivot": [0, 0], "size": [100, 100]},
      {"type": "UIButton"}]},
    {"name": "Top", "position": [50, 0, 0], "components": [
      {"type": "UIImage", "anchor": [0, 0], "pivot": [0, 0], "size": [100, 100], "sortingOrder": 1},
      {"type": "UIButton"}]}
  ]}]})";

// The listeners capture this, so the object must not be copied, moved or destroyed while the world
// can still deliver clicks.
struct Clicks {
    int bottom = 0, top = 0;
    explicit Clicks(engine::World& world) {
        world.FindObject("Bottom")->GetComponent<engine::UIButton>()->onClick.AddListener([this] { ++bottom; });
        world.FindObject("Top")->GetComponent<engine::UIButton>()->onClick.AddListener([this] { ++top; });
    }
};

struct Tap {
    const char* name;
    engine::Vec2 press, release;
    int bottom, top;
};
}  // namespace

TEST(UIButton, ClicksWhenPressAndReleaseAreInsideTheTopmostButton) {
    // Top spans x 50 to 150. In the last case the press at 20 hits only Bottom and the release at
    // 130 only Top, so neither has both halves of a click.
    const Tap taps[] = {
        {"inside bottom", {20, 20}, {30, 30}, 1, 0},
        {"overlap goes to the top one", {70, 50}, {70, 50}, 0, 1},
        {"released outside", {20, 20}, {300, 300}, 0, 0},
        {"pressed outside", {300, 300}, {20, 20}, 0, 0},
        {"dragged from one to the other", {20, 20}, {130, 20}, 0, 0},
    };
    for (const Tap& t : taps) {
        // A new world for each case keeps a press left over from one case out of the next and
        // starts the counts at zero.
        auto world = MakeTestWorld({kScene});
        world->LoadScene("S");
        Clicks clicks(*world);
        auto input = std::make_shared<engine::HeadlessInput>();
        engine::Input::Install(*world, input);
        input->Schedule(2, {engine::PointerEvent::Kind::Press, t.press});
        // The pointer travels to the release point before it lets go, as a real drag would.
        input->Schedule(3, {engine::PointerEvent::Kind::Move, t.release});
        input->Schedule(4, {engine::PointerEvent::Kind::Release, t.release});
        for (int i = 0; i < 6; ++i) world->Step(kFrame);
        EXPECT_EQ(clicks.bottom, t.bottom) << t.name;
        EXPECT_EQ(clicks.top, t.top) << t.name;
    }
}

TEST(UIButton, FadedOutOrInactiveButtonsTakeNoTaps) {
    for (int variant = 0; variant < 3; ++variant) {
        auto world = MakeTestWorld({kScene});
        world->LoadScene("S");
        Clicks clicks(*world);
        auto* top = world->FindObject("Top");
        // Alpha 0.05 is not fully transparent, yet it is too faint for the button to take taps.
        if (variant == 0) top->GetComponent<engine::UIImage>()->SetAlpha(0.05f);
        if (variant == 1) top->SetActive(false);
        // The image stays fully visible here, so this shows that a disabled button also lets the
        // press through instead of swallowing it.
        if (variant == 2) top->GetComponent<engine::UIButton>()->interactable = false;
        auto input = std::make_shared<engine::HeadlessInput>();
        engine::Input::Install(*world, input);
        input->Schedule(2, {engine::PointerEvent::Kind::Press, {70, 50}});
        input->Schedule(3, {engine::PointerEvent::Kind::Release, {70, 50}});
        for (int i = 0; i < 5; ++i) world->Step(kFrame);
        EXPECT_EQ(clicks.top, 0) << variant;
        // The press falls through to the button underneath.
        EXPECT_EQ(clicks.bottom, 1) << variant;
    }
}
