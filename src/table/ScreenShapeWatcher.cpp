/*
 * Holds two components that respond to the screen. ScreenShapeWatcher compares the screen's
 * version number every frame and raises an event when it differs. CameraViewFitter works out the
 * camera's size and height, but by itself it watches only the bottom inset. After a change of
 * screen shape, FitCameraToScreen has to be called from outside, for which it is registered as an
 * operation.
 */
#include "table/ScreenShapeWatcher.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UIGraphic.h"

// Taking the current version here keeps the first Update from reporting the starting shape as a
// change.
void ScreenShapeWatcher::Awake() { seenVersion_ = engine::Screen::Of(GetWorld()).Version(); }

void ScreenShapeWatcher::Update() {
    const uint64_t version = engine::Screen::Of(GetWorld()).Version();
    if (version == seenVersion_) return;
    // Several changes between two frames still raise the event once, as only the latest version is
    // compared.
    seenVersion_ = version;
    onScreenShapeChanged.Invoke();
}

void ScreenShapeWatcher::Register(engine::TypeRegistry& registry) {
    registry.Component<ScreenShapeWatcher>("ScreenShapeWatcher")
        .Event("onScreenShapeChanged", &ScreenShapeWatcher::onScreenShapeChanged);
}

// Read before the first fit: fitting moves this same height, so a later reading would include the
// shift.
void CameraViewFitter::Awake() {
    if (targetCamera) restY_ = targetCamera->Owner().LocalPosition().y;
}

// fittedInset_ starts at 0, so an inset of 0 triggers no fit here; the first one must then come
// from a direct call.
void CameraViewFitter::Update() {
    if (bottomInsetInPoints.Value() != fittedInset_) FitCameraToScreen();
}

void CameraViewFitter::FitCameraToScreen() {
    // Recorded before the camera check, so that without a camera Update does not try again each
    // frame.
    fittedInset_ = bottomInsetInPoints.Value();
    if (!targetCamera) return;
    const engine::Screen& screen = engine::Screen::Of(GetWorld());
    const float aspect = screen.Aspect();
    // Half the view's width is its size times the aspect: for a half width of 3 at aspect 0.5 the
    // size must be 6, even if 5 is configured.
    const float size = std::max(orthographicSize.Value(), minimumHalfWidth.Value() / aspect);
    // The share of the screen's height the strip takes, never more than half
    // so that a wild value cannot squash the table to nothing.
    const float insetPixels = std::max(0.0f, fittedInset_) * engine::UIGraphic::PixelsPerPoint(GetWorld());
    const float share = screen.Height() > 0 ? std::min(0.5f, insetPixels / static_cast<float>(screen.Height())) : 0.0f;
    // With size 6 and a share of 0.25 the view grows to 8: its full height is 16, and the 12 above
    // the strip equal the original view.
    const float grown = size / (1.0f - share);
    targetCamera->orthographicSize = grown;
    // The top of the view stays where it was; the extra height goes under
    // the strip.
    engine::SceneObject& cameraObject = targetCamera->Owner();
    engine::Vec3 p = cameraObject.LocalPosition();
    // In that example the camera drops by 2, so its top edge is at -2 + 8 = 6 above the resting
    // height, as before.
    p.y = restY_ + size - grown;
    cameraObject.SetLocalPosition(p);
}

void CameraViewFitter::Register(engine::TypeRegistry& registry) {
    using Self = CameraViewFitter;
    registry.Component<Self>("CameraViewFitter")
        .Field("targetCamera", &Self::targetCamera)
        .Field("orthographicSize", &Self::orthographicSize)
        .Field("minimumHalfWidth", &Self::minimumHalfWidth)
        .Field("bottomInsetInPoints", &Self::bottomInsetInPoints)
        .Operation("FitCameraToScreen", &Self::FitCameraToScreen);
}
