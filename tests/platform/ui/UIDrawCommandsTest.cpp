// What the on-screen image and text add to a frame's draw list.
#include <gtest/gtest.h>

#include "platform/render/DrawList.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "support/TestWorld.h"

namespace {
// The sorting orders 1 to 3 fix the order in which the test expects the commands. The \n stands in
// a raw string, so it is the JSON reader that turns it into a line break. Hidden has alpha 0 and
// must add no command.
constexpr const char* kScene = R"({"format": 1,
  "assets": [{"id": "pic", "type": "Sprite", "picture": "face:6-6", "size": [1, 2]}],
  "scenes": [{"name": "S", "objects": [
    {"name": "Panel", "components": [{"type": "UIImage", "anchor": [0, 1], "pivot": [0, 1], "size": [540, 100],
      "color": [0, 0, 0, 0.5], "sortingOrder": 1}]},
    {"name": "Tile", "position": [0, 100, 0], "components": [{"type": "UIImage", "sprite": "@pic",
      "preserveAspect": true, "size": [100, 100], "color": [1, 1, 1, 1.4], "sortingOrder": 2}]},
    {"name": "Title", "components": [{"type": "UIText", "anchor": [0.5, 1], "pivot": [0.5, 1], "size": [540, 100],
      "text": "first line\nsecond", "fontSize": 30, "alignment": "upperCenter", "sortingOrder": 3}]},
    {"name": "Hidden", "components": [{"type": "UIText", "text": "not drawn", "color": [1, 1, 1, 0]}]}
  ]}]})";
}  // namespace

TEST(UIDrawCommands, ImagesAndTextLinesAreScreenCommandsInTopLeftPixels) {
    auto world = MakeTestWorld({kScene});
    world->LoadScene("S");
    world->Step(kFrame);
    // A surface twice the reference size: every point is two pixels.
    const engine::DrawList list = engine::DrawList::Build(*world, 1080, 1920);
    // Holds pointers into the list's own commands, so list must outlive them and stay unchanged.
    std::vector<const engine::DrawCommand*> screen;
    for (const auto& c : list.Commands())
        if (c.space == engine::DrawSpace::Screen) screen.push_back(&c);
    // One command for the panel, one for the tile and one for each of the title's two lines. It is
    // an ASSERT because the checks below index up to 3.
    ASSERT_EQ(screen.size(), 4u);

    EXPECT_EQ(screen[0]->kind, engine::DrawCommand::Kind::FillRect);  // no sprite: the panel's rectangle
    EXPECT_EQ(screen[0]->box, (engine::PixelRect{0, 0, 1080, 200}));
    EXPECT_EQ(screen[0]->color.a, 0.5f);

    // The surface's middle is 540, 960. Up 200 px puts the centre at 540, 760, and half of 100×200
    // taken off gives the corner 490, 660.
    EXPECT_EQ(screen[1]->kind, engine::DrawCommand::Kind::Image);
    EXPECT_EQ(screen[1]->picture, "face:6-6");
    // 200 px square centred 200 px above the middle; the 1:2 picture fits as 100×200.
    EXPECT_EQ(screen[1]->box, (engine::PixelRect{490, 660, 100, 200}));
    EXPECT_EQ(screen[1]->color.a, 1.0f);  // an over-bright alpha is drawn opaque

    // The 30-point font becomes 60 pixels. Each line's box keeps the full width of the text's box,
    // leaving the centring to whoever draws it by the align field.
    for (size_t i : {2u, 3u}) {
        EXPECT_EQ(screen[i]->kind, engine::DrawCommand::Kind::Text);
        EXPECT_EQ(screen[i]->pixelSize, 60);
        EXPECT_EQ(screen[i]->align, engine::HorizontalAlign::Center);
        EXPECT_EQ(screen[i]->box.x, 0);
        EXPECT_EQ(screen[i]->box.w, 1080);
    }
    EXPECT_EQ(screen[2]->text, "first line");
    EXPECT_EQ(screen[3]->text, "second");
    EXPECT_NEAR(screen[2]->box.y, 0, 1e-3);
    // The second line starts where the first one ends, whatever the line height is, so the test
    // does not fix that height.
    EXPECT_NEAR(screen[3]->box.y, screen[2]->box.Bottom(), 1e-3);
}
