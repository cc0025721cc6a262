/*
 * Drives one fitter through a landscape, a portrait and a square screen, and checks both seat
 * references, the camera size and two follower objects after each. The fitter and its followers
 * are made once, so a case starts from the layout the case before it left behind.
 */
#include "table/LandscapeLayoutFitter.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/render/Screen.h"
#include "support/TestWorld.h"

TEST(LandscapeLayoutFitter, WideScreensBringTheSeatsInAndPortraitPutsThemBack) {
    auto world = MakeTestWorld({});
    engine::SceneObject* zone = world->CreateObject("PressZone");
    zone->SetPosition({0, -7.9f, 0});
    engine::SceneObject* indicator = world->CreateObject("TopIndicator");
    indicator->SetPosition({0, 6.25f, 0});
    engine::SceneObject* owner = world->CreateObject("Fitter");
    auto* fitter = owner->AddComponent<LandscapeLayoutFitter>();
    fitter->bottomSeatPosition = Vector3Reference(engine::Vec3{0, -7.9f, 0});
    fitter->topSeatPosition = Vector3Reference(engine::Vec3{0, 7.3f, 0});
    fitter->portraitBottomSeatY = -7.9f;
    fitter->landscapeBottomSeatY = -6.2f;
    fitter->portraitTopSeatY = 7.3f;
    fitter->landscapeTopSeatY = 5.6f;
    fitter->cameraOrthographicSize = FloatReference(9.25f);
    fitter->portraitOrthographicSize = 9.25f;
    fitter->landscapeOrthographicSize = 7.2f;
    fitter->bottomSeatFollowers = {zone};
    // The indicator starts 1.05 below the top seat (7.3 - 6.25) and is expected to keep that
    // distance: with the seat at 5.6 it belongs at 4.55. The zone starts exactly on the bottom
    // seat, so its offset is 0.
    fitter->topSeatFollowers = {indicator};

    struct Case {
        int width, height;
        float bottom, top, size, zoneY, indicatorY;
    };
    // Landscape comes first so that the portrait case has something to undo; a follower that
    // gathered an offset on each call would miss 6.25 there. The 900x900 case fixes the boundary:
    // equal sides count as portrait.
    for (const Case& c :
         {Case{1000, 560, -6.2f, 5.6f, 7.2f, -6.2f, 4.55f}, Case{540, 960, -7.9f, 7.3f, 9.25f, -7.9f, 6.25f},
          Case{900, 900, -7.9f, 7.3f, 9.25f, -7.9f, 6.25f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::Of(*world).SetSize(c.width, c.height);
        fitter->FitToScreenShape();
        EXPECT_FLOAT_EQ(fitter->bottomSeatPosition.Value().y, c.bottom);
        EXPECT_FLOAT_EQ(fitter->topSeatPosition.Value().y, c.top);
        EXPECT_FLOAT_EQ(fitter->cameraOrthographicSize.Value(), c.size);
        EXPECT_NEAR(zone->Position().y, c.zoneY, 1e-5f);
        EXPECT_NEAR(indicator->Position().y, c.indicatorY, 1e-5f);
    }
}
