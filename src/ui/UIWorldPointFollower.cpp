/*
 * Turns a world point into screen pixels through the main camera, then into UI points, and writes
 * the result as the owner's position each frame. The graphic and the camera come from two caches,
 * each with its own rule for looking again. While the target, graphic or camera is missing, the
 * position stays as it was.
 */
#include "ui/UIWorldPointFollower.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UIGraphic.h"

void UIWorldPointFollower::Update() {
    const engine::SceneObject* point = target.Get();
    const engine::UIGraphic* graphic = Graphic();
    engine::Camera* camera = MainCamera();
    if (!point || !graphic || !camera) return;
    const engine::Vec3 at = point->Position() + engine::Vec3{worldOffset.x, worldOffset.y, 0};
    // The screen is looked up once for the camera's view and the UI's scale.
    const engine::Screen& screen = engine::Screen::Of(GetWorld());
    const engine::Vec2 pixel = camera->View(screen.Width(), screen.Height()).WorldToScreen(at.xy());
    const float perPoint =
        engine::UIGraphic::PixelsPerPoint(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    // Both axes divide by this scale.
    if (perPoint <= 0) return;
    // Starting from the present position preserves z and any axis that is not followed.
    engine::Vec3 p = Owner().Position();
    // On a screen 1000 pixels wide with anchor 0.5, a point at pixel 700, 2 pixels per point and
    // an offset of 10 give (700 - 500) / 2 + 10 = 110.
    if (followX) p.x = (pixel.x - graphic->anchor.x * static_cast<float>(screen.Width())) / perPoint + offsetInPoints.x;
    if (followY)
        p.y = (pixel.y - graphic->anchor.y * static_cast<float>(screen.Height())) / perPoint + offsetInPoints.y;
    Owner().SetPosition(p);
}

engine::UIGraphic* UIWorldPointFollower::Graphic() {
    const size_t components = Owner().Components().size();
    // The count starts at 0 and the owner holds at least this component, so the first call does
    // the lookup. A null result is kept too, until the count changes.
    if (components != graphicLookedUpAmong_) {
        graphic_ = Owner().GetComponent<engine::UIGraphic>();
        graphicLookedUpAmong_ = components;
    }
    return graphic_;
}

engine::Camera* UIWorldPointFollower::MainCamera() {
    engine::Camera* camera = camera_.Get();
    if (!camera || !camera->IsActiveAndEnabled()) {
        camera = engine::Camera::Main(GetWorld());
        // With no main camera the reference is emptied, so the next frame searches again.
        camera_ = camera ? engine::MakeComponentRef(camera) : engine::ComponentRef<engine::Camera>{};
    }
    return camera;
}

void UIWorldPointFollower::Register(engine::TypeRegistry& registry) {
    using Self = UIWorldPointFollower;
    registry.Component<Self>("UIWorldPointFollower")
        .Field("target", &Self::target)
        .Field("worldOffset", &Self::worldOffset)
        .Field("offsetInPoints", &Self::offsetInPoints)
        .Field("followX", &Self::followX)
        .Field("followY", &Self::followY);
}
