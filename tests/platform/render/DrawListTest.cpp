/*
 * Builds draw lists from small worlds and checks the commands in them: where sprites land in
 * pixels, their size, turn and order, and what is left out. World positions pass through the
 * camera to pixels counted from the top left, so y turns over on the way and a counter-clockwise
 * turn becomes a negative angle. The tests on the fixture change the world first and then call
 * Build; the last test fills a list by hand with no world behind it.
 */
#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

using engine::DrawCommand;
using engine::DrawList;
using engine::DrawSpace;
using engine::PixelRect;
using engine::Vec2;

namespace {

// Adds a text command per instance, as a UI element would.
class Label : public engine::Component, public engine::DrawListContributor {
public:
    std::string text = "label";
    int order = 0;
    void AddDrawCommands(DrawList& list) const override {
        list.AddText(text, 20, {1, 1, 1, 1}, {10, 10, 100, 30}, engine::HorizontalAlign::Center, false, order);
    }
};

// A 540 × 960 screen, a camera at the origin showing 10 units of height
// (96 pixels a unit) and a tile-shaped sprite.
class DrawListTest : public ::testing::Test {
protected:
    // 960 pixels over 2 × 5 units give 96 pixels a unit, so the 0.5 × 1 tile is 48 × 96 pixels;
    // the expected values below rest on these numbers.
    DrawListTest() {
        world.GetLog().SetEcho(false);
        engine::Screen::Of(world).SetSize(540, 960);
        cameraObject = world.CreateObject("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        tile.picture = "face:6-4";
        tile.size = {0.5f, 1};
    }

    // The position is local, so under a parent it is relative to that parent. Sprites share the
    // fixture's tile until a test points the renderer elsewhere.
    engine::SpriteRenderer* AddSprite(const std::string& name, engine::Vec3 position, int order = 0,
                                      engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = world.CreateObject(name, parent);
        o->SetLocalPosition(position);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sprite = &tile;
        r->sortingOrder = order;
        return r;
    }

    static void ExpectNear(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    }

    engine::World world;
    engine::SceneObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    engine::Sprite tile;
};

TEST_F(DrawListTest, MapsWorldSpritesThroughTheCameraToRenderPixels) {
    struct Case {
        const char* what;
        engine::Vec3 cameraPosition;
        float cameraRotation;
        engine::Vec3 spritePosition;
        float spriteRotation;
        Vec2 center, size;
        float rotation;
    };
    // A sprite at (1, 2) lands at 270 + 96 = 366 across and 480 - 192 = 288 down. With the camera
    // turned by 90 its right is the world's up, so a sprite at (0, 1) shows one unit right of the
    // centre, at 366, and is turned the opposite way from a turned tile.
    const Case cases[] = {
        {"origin", {0, 0, -10}, 0, {0, 0, 0}, 0, {270, 480}, {48, 96}, 0},
        {"up and right", {0, 0, -10}, 0, {1, 2, 0}, 0, {366, 288}, {48, 96}, 0},
        {"camera moved", {1, 2, -10}, 0, {1, 2, 0}, 0, {270, 480}, {48, 96}, 0},
        {"turned tile", {0, 0, -10}, 0, {0, -1, 0}, 90, {270, 576}, {48, 96}, -90},
        {"turned camera", {0, 0, -10}, 90, {0, 1, 0}, 0, {366, 480}, {48, 96}, 90},
    };
    engine::SpriteRenderer* r = AddSprite("tile", {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cameraObject->SetLocalPosition(c.cameraPosition);
        cameraObject->SetLocalRotation(c.cameraRotation);
        r->Owner().SetLocalPosition(c.spritePosition);
        r->Owner().SetLocalRotation(c.spriteRotation);
        const DrawList list = DrawList::Build(world);
        ASSERT_EQ(list.Size(), 1u);
        const DrawCommand& cmd = list.Commands()[0];
        EXPECT_EQ(cmd.picture, "face:6-4");
        ExpectNear(cmd.center, c.center);
        ExpectNear(cmd.size, c.size);
        EXPECT_NEAR(cmd.rotationDegrees, c.rotation, 1e-3f);
    }
}

TEST_F(DrawListTest, CornersOfATurnedTileLieWhereTheTurnPutsThem) {
    engine::SpriteRenderer* r = AddSprite("tile", {});
    r->Owner().SetLocalRotation(90);  // counter-clockwise: the tile lies on its side
    const DrawCommand cmd = DrawList::Build(world).Commands().at(0);
    // Corners start at the picture's own top left and go on to its top right. The first lies 24
    // left of and 48 above the centre (270, 480) before the turn, and 48 left and 24 below after
    // it, which is (222, 504).
    const auto corners = cmd.Corners();
    // The picture's top edge now faces left on screen.
    ExpectNear(corners[0], {222, 504});
    ExpectNear(corners[1], {222, 456});
    const PixelRect bounds = cmd.Bounds();
    EXPECT_NEAR(bounds.x, 222, 1e-3f);
    EXPECT_NEAR(bounds.y, 456, 1e-3f);
    EXPECT_NEAR(bounds.w, 96, 1e-3f);
    EXPECT_NEAR(bounds.h, 48, 1e-3f);
}

TEST_F(DrawListTest, ScaleComesFromTheWholeHierarchyAndNegativeScalesFlip) {
    engine::SceneObject* holder = world.CreateObject("holder");
    holder->SetLocalScale(2);
    engine::SpriteRenderer* r = AddSprite("tile", {}, 0, holder);
    r->Owner().SetLocalScale({-1, 0.5f, 1});
    const DrawCommand cmd = DrawList::Build(world).Commands().at(0);
    // Width is 0.5 × 2 × 1 = 1 unit and height 1 × 2 × 0.5 = 1 unit, so 96 pixels each. The size
    // stays positive; the minus sign shows only as flipX.
    ExpectNear(cmd.size, {96, 96});
    EXPECT_TRUE(cmd.flipX);
    EXPECT_FALSE(cmd.flipY);
}

TEST_F(DrawListTest, OrdersBySortingOrderThenCreationWithScreenCommandsLast) {
    const std::pair<const char*, int> sprites[] = {{"a", 2}, {"b", 0}, {"c", 2}, {"d", -1}, {"e", 0}};
    std::vector<std::unique_ptr<engine::Sprite>> pictures;  // one picture per sprite, to tell them apart
    for (const auto& [name, order] : sprites) {
        // Each picture is a separate allocation, as the renderers are given its address and a
        // growing vector would move sprites stored in it directly.
        pictures.push_back(std::make_unique<engine::Sprite>());
        pictures.back()->picture = name;
        AddSprite(name, {}, order)->sprite = pictures.back().get();
    }
    world.CreateObject("label")->AddComponent<Label>()->order = -100;  // still above every world sprite
    std::vector<std::string> order;
    const DrawList list = DrawList::Build(world);
    for (const DrawCommand& c : list.Commands())
        order.push_back(c.kind == DrawCommand::Kind::Text ? "text:" + c.text : c.picture);
    EXPECT_EQ(order, (std::vector<std::string>{"d", "b", "e", "a", "c", "text:label"}));
}

TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen) {
    struct Case {
        const char* what;
        engine::Vec3 position;
        float alpha;
        size_t drawn;
    };
    // The screen spans x -2.8125..2.8125 and y -5..5 in world units.
    const Case cases[] = {
        {"inside", {0, 0, 0}, 1, 1},
        {"half off the right edge", {2.9f, 0, 0}, 1, 1},
        {"wholly right of the screen", {3.2f, 0, 0}, 1, 0},
        {"wholly above the screen", {0, 5.6f, 0}, 1, 0},
        {"transparent", {0, 0, 0}, 0, 0},
        {"faint", {0, 0, 0}, 0.01f, 1},
    };
    // The tile is 0.5 wide: at x 2.9 its left edge is at 2.65, still inside 2.8125, while at 3.2
    // it is at 2.95, outside. At y 5.6 its lower edge is at 5.1, above the top.
    engine::SpriteRenderer* r = AddSprite("tile", {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r->Owner().SetLocalPosition(c.position);
        r->color.a = c.alpha;
        const DrawList list = DrawList::Build(world);
        EXPECT_EQ(list.Size(), c.drawn);
        // Both reasons for leaving a tile out count as culled, but the transparent one, which lies
        // on the screen, is not counted as off the surface.
        EXPECT_EQ(list.CulledCount(), 1 - c.drawn);
        EXPECT_EQ(list.OffSurfaceCount(), c.alpha > 0 ? 1 - c.drawn : 0);
    }
}

TEST_F(DrawListTest, SkipsDisabledRenderersInactiveObjectsAndMissingSprites) {
    engine::SceneObject* parent = world.CreateObject("parent");
    AddSprite("under inactive parent", {}, 0, parent);
    // Set after the child was added: the child itself is not switched off and is hidden through
    // its parent alone.
    parent->SetActive(false);
    AddSprite("disabled", {})->SetEnabled(false);
    AddSprite("no sprite", {})->sprite = nullptr;
    auto* label = world.CreateObject("hidden label")->AddComponent<Label>();
    label->SetEnabled(false);
    AddSprite("shown", {});
    EXPECT_EQ(DrawList::Build(world).Size(), 1u);
}

TEST_F(DrawListTest, FollowsTheSurfaceSizeAndTheCameraBackground) {
    AddSprite("tile", {1, 2, 0});
    camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    // The size passed in replaces the screen's 540 × 960. At 1920 high a unit takes 192 pixels, so
    // (1, 2) lands at 540 + 192 = 732 and 960 - 384 = 576.
    const DrawList big = DrawList::Build(world, 1080, 1920);
    EXPECT_EQ(big.Width(), 1080);
    EXPECT_EQ(big.ClearColor(), (engine::Rgba{0.1f, 0.2f, 0.3f, 1}));
    ExpectNear(big.Commands().at(0).center, {732, 576});
    ExpectNear(big.Commands().at(0).size, {96, 192});
}

TEST_F(DrawListTest, WithoutACameraUsesADefaultViewOfTheScreen) {
    cameraObject->SetActive(false);
    AddSprite("tile", {});
    const DrawList list = DrawList::Build(world);
    ASSERT_EQ(list.Size(), 1u);
    // Only the centre is checked, so the scale of the default view is left open here.
    ExpectNear(list.Commands()[0].center, {270, 480});
}

TEST(DrawListScreenCommands, CullsEmptyTextsAndBoxesOffTheSurface) {
    engine::CameraView view;
    DrawList list(view);
    const engine::Rgba white{1, 1, 1, 1};
    list.AddText("", 20, white, {0, 0, 100, 30}, engine::HorizontalAlign::Left, false, 0);
    list.AddText("gone", 20, white, {0, 2000, 100, 30}, engine::HorizontalAlign::Left, false, 0);
    list.AddText("score", 20, white, {0, 0, 100, 30}, engine::HorizontalAlign::Left, true, 0);
    list.AddRect({-50, -50, 40, 40}, white, 0);
    // This box runs from -50 to 10, so a corner of it is on the surface and it stays; the one
    // before ends at -10 and is culled. With the score text and the last picture that makes three
    // kept and four culled.
    list.AddRect({-50, -50, 60, 60}, white, 0);
    list.AddImage("", {0, 0, 10, 10}, white, 0);
    list.AddImage("back", {0, 0, 10, 10}, white, 0);
    EXPECT_EQ(list.Size(), 3u);
    EXPECT_EQ(list.CulledCount(), 4u);
}

}  // namespace
