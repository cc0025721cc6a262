/*
 * Draws a random strength and roughness from the asset's own generator, keeps both for later
 * reading, and passes them with the fade times to the world's camera shaker.
 */
#include "table/CameraShakeHandler.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/CameraShaker.h"

void CameraShakeHandler::ShakeTargetCamera() {
    // The bounds limit each draw before r scales it: with r = 0.5, a magnitude draw of 2 ends as
    // 1.
    const float r = random_.Range(0.0f, 1.0f);
    lastMagnitude_ = r * random_.Range(minimumMagnitude.Value(), maximumMagnitude.Value());
    lastRoughness_ = r * random_.Range(minimumRoughness.Value(), maximumRoughness.Value());
    // The draws and the stored values come first, so they happen even when there is no shaker to
    // use them.
    if (engine::CameraShaker* shaker = engine::CameraShaker::Of(GetWorld()))
        shaker->ShakeOnce(lastMagnitude_, lastRoughness_, fadeInTime.Value(), fadeOutTime.Value());
}

void CameraShakeHandler::Register(engine::TypeRegistry& registry) {
    using Self = CameraShakeHandler;
    registry.Asset<Self>("CameraShakeHandler")
        .Field("minimumMagnitude", &Self::minimumMagnitude)
        .Field("maximumMagnitude", &Self::maximumMagnitude)
        .Field("minimumRoughness", &Self::minimumRoughness)
        .Field("maximumRoughness", &Self::maximumRoughness)
        .Field("fadeInTime", &Self::fadeInTime)
        .Field("fadeOutTime", &Self::fadeOutTime)
        .Operation("ShakeTargetCamera", &Self::ShakeTargetCamera);
}
