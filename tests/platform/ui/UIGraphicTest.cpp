/*
 * Checks where on-screen graphics land in window pixels, when they are drawn and which component
 * types a scene may name. The layout tests load a small scene and ask the image for its rectangle
 * directly, without stepping the world. These rectangles have their origin at the lower left with
 * y upwards, unlike the top-left pixels of draw commands.
 */
#include "platform/ui/UIGraphic.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/UIImage.h"
#include "support/TestWorld.h"

namespace {
// A 100×40 image anchored at the top-left corner, its own top-left corner
// on the anchor, 20 points in and 30 down; a child 50 points to its right.
constexpr const char* kScene = R"({"format": 1, "scenes": [{"name": "S", "objects": [
  {"name": "Panel", "position": [20, -30, 0], "components": [
    {"type": "UIImage", "anchor": [0, 1], "pivot": [0, 1], "size": [100, 40]}],
   "children": [{"name": "Child", "position": [50, 0, 0], "scale": [2, 2, 1], "components": [
    {"type": "UIImage", "anchor": [0, 1], "pivot": [0, 1], "size": [10, 10]}]}]}
]}]})";
}  // namespace

TEST(UIGraphic, AnchorsInReferencePointsScaledToTheScreen) {
    struct Case {
        int width, height;
        engine::UIRect panel, child;
    };
    // Scale is the smaller of width ÷ 540 and height ÷ 960.
    const Case cases[] = {
        {540, 960, {20, 890, 100, 40}, {70, 910, 20, 20}},
        {1080, 1920, {40, 1780, 200, 80}, {140, 1820, 40, 40}},
        {1080, 960, {20, 890, 100, 40}, {70, 910, 20, 20}},    // wide: points stay, anchored to the corner
        {540, 1920, {20, 1850, 100, 40}, {70, 1870, 20, 20}},  // tall
    };
    for (const Case& c : cases) {
        auto world = MakeTestWorld({kScene});
        // The size is set before the scene loads, so the layout is worked out for this screen from
        // the start.
        engine::Screen::Of(*world).SetSize(c.width, c.height);
        world->LoadScene("S");
        const engine::UIRect panel = world->FindObject("Panel")->GetComponent<engine::UIImage>()->ScreenRect();
        const engine::UIRect child = world->FindObject("Child")->GetComponent<engine::UIImage>()->ScreenRect();
        for (auto [got, want] : {std::pair{panel, c.panel}, std::pair{child, c.child}}) {
            EXPECT_FLOAT_EQ(got.x, want.x) << c.width << "x" << c.height;
            EXPECT_FLOAT_EQ(got.y, want.y) << c.width << "x" << c.height;
            EXPECT_FLOAT_EQ(got.width, want.width) << c.width << "x" << c.height;
            EXPECT_FLOAT_EQ(got.height, want.height) << c.width << "x" << c.height;
        }
    }
}

TEST(UIGraphic, IsDrawnOnlyWhenActiveAndNotTransparent) {
    auto world = MakeTestWorld({kScene});
    world->LoadScene("S");
    auto* image = world->FindObject("Panel")->GetComponent<engine::UIImage>();
    EXPECT_TRUE(image->IsDrawn());
    image->SetAlpha(0);
    EXPECT_FALSE(image->IsDrawn());
    // Alpha may lie outside 0 to 1. Below zero counts as transparent and above one as visible.
    image->SetAlpha(-0.01f);
    EXPECT_FALSE(image->IsDrawn());
    image->SetAlpha(1.3f);
    EXPECT_TRUE(image->IsDrawn());
    // Alpha is still 1.3 here, so the inactive object alone is what stops the drawing.
    world->FindObject("Panel")->SetActive(false);
    EXPECT_FALSE(image->IsDrawn());
}

TEST(UIImage, PreservedAspectFitsThePictureCentred) {
    auto world = MakeTestWorld({R"({"format": 1,
      "assets": [{"id": "tall", "type": "Sprite", "picture": "face:6-6", "size": [1, 2]}],
      "scenes": [{"name": "S", "objects": [{"name": "I", "components": [
        {"type": "UIImage", "sprite": "@tall", "preserveAspect": true, "anchor": [0, 0], "pivot": [0, 0],
         "size": [100, 100]}]}]}]})"});
    world->LoadScene("S");
    auto* image = world->FindObject("I")->GetComponent<engine::UIImage>();
    // PictureRect is the part of the image's box that the picture fills. A 1:2 picture in a
    // 100×100 box is limited by height, so it is 50 wide, and the 50 left over is split evenly,
    // giving x 25.
    const engine::UIRect r = image->PictureRect();
    EXPECT_FLOAT_EQ(r.x, 25);
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.width, 50);
    EXPECT_FLOAT_EQ(r.height, 100);
}

// UIGraphic is refused as a component type in a scene, where UIImage is accepted. The test fixes
// the number of errors at one, not their wording.
TEST(UIGraphic, CannotBePlacedOnItsOwn) {
    const auto errors = ConfigErrorsOf({R"({"format": 1, "scenes": [{"name": "S", "objects": [
      {"components": [{"type": "UIGraphic"}]}]}]})"});
    ASSERT_EQ(errors.size(), 1u);
}
