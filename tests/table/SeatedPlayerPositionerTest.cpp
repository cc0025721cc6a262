/*
 * Places a seat under a moved and scaled parent with one call, then checks its world position, its
 * rotation and the single report that follows.
 */
#include "table/SeatedPlayerPositioner.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"

TEST(SeatedPlayerPositioner, PutsTheSeatAtItsWorldPlaceThenReports) {
    auto world = MakeTestWorld({});
    engine::SceneObject* table = world->CreateObject("Table");
    table->SetPosition({1, 1, 0});
    // The parent makes local and world coordinates differ: writing 4.2 as a local x would put the
    // seat at 1 + 2 * 4.2 = 9.4.
    table->SetLocalScale(2.0f);
    engine::SceneObject* seat = world->CreateObject("Seat", table);
    auto* positioner = world->CreateObject("Positioner")->AddComponent<SeatedPlayerPositioner>();
    positioner->targetTransformForPositioning = seat;
    positioner->seatPosition = Vector3Reference(engine::Vec3{4.2f, 0.5f, 0});
    positioner->seatRotation = Vector3Reference(engine::Vec3{0, 0, 90});
    int reports = 0;
    positioner->onFinishedSettingPosition.AddListener([&] {
        // The check inside the listener proves the order: the seat must already be in place when
        // the event fires.
        ++reports;
        EXPECT_NEAR(seat->Position().x, 4.2f, 1e-5f);
    });
    positioner->PositionSeats();
    EXPECT_NEAR(seat->Position().y, 0.5f, 1e-5f);
    EXPECT_NEAR(seat->Rotation(), 90, 1e-4f);
    EXPECT_EQ(reports, 1);
}
