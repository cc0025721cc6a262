/*
 * Checks how a camera turns screen pixels into world points and back, and which camera a world
 * takes as its main one. Worlds are built fresh for each case, cameras are added to objects in
 * them, and the camera or the lookup is asked directly, without drawing. Screen points count from
 * the bottom left, so a larger y lies higher in the world too.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/render/Screen.h"

TEST(Camera, ScreenPixelsMapToTheWorldOnAnyScreenShape) {
    struct Case {
        int width, height;
        engine::Vec2 screen, world;
    };
    // Camera at (1, -2), half height 5: the screen's centre is (1, -2), its
    // top edge y = 3, whatever the width.
    const Case cases[] = {
        {540, 960, {270, 480}, {1, -2}},
        {540, 960, {270, 960}, {1, 3}},
        {540, 960, {0, 0}, {1 - 2.8125f, -7}},
        {1080, 1920, {1080, 1920}, {1 + 2.8125f, 3}},
        {2000, 400, {2000, 200}, {1 + 25, -2}},      // very wide
        {100, 3000, {0, 3000}, {1 - 5.0f / 30, 3}},  // very tall
    };
    // The half width follows from the shape: 5 × 540 / 960 gives 2.8125, while 5 × 2000 / 400
    // gives 25.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine::World world;
        engine::Screen::Of(world).SetSize(c.width, c.height);
        engine::SceneObject* o = world.CreateObject("Camera");
        o->SetPosition({1, -2, -10});
        auto* camera = o->AddComponent<engine::Camera>();
        const engine::Vec3 w = camera->ScreenToWorldPoint({c.screen.x, c.screen.y, 0});
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        // The way back starts from the exact expected point, not from w, so an error in one
        // direction cannot hide one in the other.
        const engine::Vec3 back = camera->WorldToScreenPoint({c.world.x, c.world.y, 0});
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
        EXPECT_EQ(engine::Camera::Main(world), camera);
    }
}

// The main camera is the first active, enabled one made: a disabled or
// hidden one is passed over, a destroyed one is gone.
TEST(Camera, TheMainCameraIsTheFirstActiveEnabledOneMade) {
    engine::World world;
    EXPECT_EQ(engine::Camera::Main(world), nullptr);
    auto* first = world.CreateObject("first")->AddComponent<engine::Camera>();
    auto* second = world.CreateObject("second")->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(world), first);
    first->SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(world), second);
    first->SetEnabled(true);
    first->Owner().SetActive(false);
    EXPECT_EQ(engine::Camera::Main(world), second);
    // The first camera's object is still inactive, so once a step has passed after the destroy no
    // camera is left to pick.
    world.Destroy(&second->Owner());
    world.Step(0.016f);
    EXPECT_EQ(engine::Camera::Main(world), nullptr);
    first->Owner().SetActive(true);
    EXPECT_EQ(engine::Camera::Main(world), first);
}
