#include "table/ScreenShapeWatcher.h"

#include <algorithm>

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

void ScreenShapeWatcher::Awake() { seenVersion_ = engine::Screen::Of(GetWorld()).Version(); }

void ScreenShapeWatcher::Update() {
    const uint64_t version = engine::Screen::Of(GetWorld()).Version();
    if (version == seenVersion_) return;
    seenVersion_ = version;
    onScreenShapeChanged.Invoke();
}

void ScreenShapeWatcher::Register(engine::TypeRegistry& registry) {
    registry.Component<ScreenShapeWatcher>("ScreenShapeWatcher")
        .Event("onScreenShapeChanged", &ScreenShapeWatcher::onScreenShapeChanged);
}

void CameraViewFitter::FitCameraToScreen() {
    if (!targetCamera) return;
    const float aspect = engine::Screen::Of(GetWorld()).Aspect();
    targetCamera->orthographicSize = std::max(orthographicSize.Value(), minimumHalfWidth.Value() / aspect);
}

void CameraViewFitter::Register(engine::TypeRegistry& registry) {
    using Self = CameraViewFitter;
    registry.Component<Self>("CameraViewFitter")
        .Field("targetCamera", &Self::targetCamera)
        .Field("orthographicSize", &Self::orthographicSize)
        .Field("minimumHalfWidth", &Self::minimumHalfWidth)
        .Operation("FitCameraToScreen", &Self::FitCameraToScreen);
}
