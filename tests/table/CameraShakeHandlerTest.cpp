#include "table/CameraShakeHandler.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShaker.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* kShake = R"({"format": 1, "assets": [
  {"id": "shake", "type": "CameraShakeHandler", "minimumMagnitude": 2, "maximumMagnitude": 2,
   "minimumRoughness": 8, "maximumRoughness": 8, "fadeInTime": 0.05, "fadeOutTime": 0.2}],
  "scenes": [{"name": "T", "objects": [{"name": "Camera", "components": [
    {"type": "Camera"}, {"type": "CameraShaker"}]}]}]})";

}  // namespace

TEST(CameraShakeHandler, OneRandomShareScalesMagnitudeAndRoughnessAlike) {
    auto world = MakeTestWorld({kShake});
    world->LoadScene("T");
    auto* handler = world->Asset<CameraShakeHandler>("shake");
    for (int i = 0; i < 20; ++i) {
        handler->ShakeTargetCamera();
        EXPECT_GE(handler->LastMagnitude(), 0);
        EXPECT_LE(handler->LastMagnitude(), 2);
        EXPECT_NEAR(handler->LastMagnitude() / 2, handler->LastRoughness() / 8, 1e-5f);
    }
}

TEST(CameraShakeHandler, ShakesTheScenesCameraOnceAndItComesBackToRest) {
    auto world = MakeTestWorld({kShake});
    world->LoadScene("T");
    engine::World untouched(1);
    auto* shaker = world->FindObject("Camera")->GetComponent<engine::CameraShaker>();
    world->Asset<CameraShakeHandler>("shake")->ShakeTargetCamera();
    EXPECT_EQ(shaker->ActiveShakeCount(), 1u);
    for (int i = 0; i < 30; ++i) world->Step(kFrame);
    EXPECT_EQ(shaker->ActiveShakeCount(), 0u);
    auto* camera = world->FindObject("Camera")->GetComponent<engine::Camera>();
    EXPECT_EQ(camera->ShakePosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(camera->ShakeRotation(), 0);
    // The game's own draws are left alone.
    EXPECT_EQ(world->GetRandom().NextU32(), untouched.GetRandom().NextU32());
}

TEST(CameraShakeHandler, WithoutACameraShakerNothingHappens) {
    auto world = MakeTestWorld({kShake});
    world->Asset<CameraShakeHandler>("shake")->ShakeTargetCamera();
    EXPECT_EQ(world->GetLog().ErrorCount(), 0);
}
