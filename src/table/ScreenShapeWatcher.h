#pragma once

#include <cstdint>

#include "model/ValueReferences.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class Camera;
class TypeRegistry;
}  // namespace engine

// Notices when the screen changes size (a window resized or turned) and
// raises onScreenShapeChanged once in the next frame, so the layout can be
// fitted again mid-round.
class ScreenShapeWatcher : public engine::Component {
public:
    engine::CallbackList<> onScreenShapeChanged;

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void Update() override;

private:
    uint64_t seenVersion_ = 0;
};

// Keeps the camera's view wide enough for the side hands: the orthographic
// size is the configured one, made larger on screens taller than the
// tallest shape the layout is designed for, so the view never gets narrower
// than `minimumHalfWidth` world units on each side of its centre.
// A strip at the bottom of the screen taken by something else (an advert
// banner, `bottomInsetInPoints` in UI reference points) is kept clear: the
// view grows and moves down so that the whole layout shows above the strip.
// The fit is done again whenever the strip's height changes.
class CameraViewFitter : public engine::Component {
public:
    engine::Camera* targetCamera = nullptr;
    FloatReference orthographicSize;
    FloatReference minimumHalfWidth;
    FloatReference bottomInsetInPoints{0.0f};

    void FitCameraToScreen();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void Update() override;

private:
    float restY_ = 0;  // the camera's configured height, before any inset
    float fittedInset_ = 0;
};
