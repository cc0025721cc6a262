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

// The camera's offsets while shakes come, overlap (more than the shaker keeps
// at once) and fade, frame by frame, are exactly these: a shake seen on screen
// stays as it was, to the bit, whatever is made quicker in working it out.
TEST(CameraShakeHandler, OverlappingShakesMoveTheCameraExactlyAsBefore) {
    auto world = MakeTestWorld({kShake});
    world->LoadScene("T");
    auto* shaker = world->FindObject("Camera")->GetComponent<engine::CameraShaker>();
    auto* camera = world->FindObject("Camera")->GetComponent<engine::Camera>();
    // x, y and turn of the offset at frames 4, 13, 22, ... (one in nine).
    const float expected[][3] = {
        {-0x1.c3f49p-4f, 0x1.4ce93ep-5f, -0x1.373c96p-5f},  {-0x1.f63368p-5f, -0x1.c56c9p-7f, -0x1.60e168p-5f},
        {0x1.7a119ap-5f, 0x1.bcc568p-3f, -0x1.a9fae4p-2f},  {0x1.e9b86p-7f, -0x1.be49d8p-5f, 0x1.e59c84p+0f},
        {-0x1.68ede8p-5f, 0x1.9d8568p-10f, -0x1.cd2acp-2f}, {-0x1.9f5cc2p-5f, -0x1.8a928cp-3f, 0x1.74eafcp-1f},
        {-0x1.fc5cp-8f, 0x1.265134p-3f, -0x1.77d8acp-1f},   {-0x1.57071ep-5f, -0x1.68c93ap-5f, -0x1.c2a9ep-4f},
        {0x1.3111a6p-7f, 0x1.0e5438p-7f, 0x1.9c783ep-2f},   {-0x1.52a55cp-9f, -0x1.00c9eap-5f, -0x1.385e28p-6f},
    };
    size_t sample = 0;
    for (int frame = 0; frame < 90; ++frame) {
        // Long, rough shakes cross many noise cells; six of them in a row
        // replace the oldest of the four the shaker keeps.
        if (frame % 5 == 0 && frame < 30) shaker->ShakeOnce(1.5f, 25.0f, 0.05f, 1.2f);
        world->Step(kFrame);
        if (frame % 9 != 4) continue;
        ASSERT_LT(sample, std::size(expected));
        EXPECT_EQ(camera->ShakePosition().x, expected[sample][0]) << "frame " << frame;
        EXPECT_EQ(camera->ShakePosition().y, expected[sample][1]) << "frame " << frame;
        EXPECT_EQ(camera->ShakeRotation(), expected[sample][2]) << "frame " << frame;
        ++sample;
    }
    EXPECT_EQ(sample, std::size(expected));
}
