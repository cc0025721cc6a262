/*
 * Keeps a list of cameras for each world and turns a camera object's position and rotation, plus
 * the shake offset, into a CameraView that does the pixel maths. Awake enters a camera in the list
 * and OnDestroy takes it out, so Main picks only among cameras that still exist. The point
 * conversions build a new view on each call and so follow the object, the shake and the screen as
 * they are at that moment.
 */
#include "platform/render/Camera.h"

#include <memory>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/Screen.h"

namespace engine {

namespace {
// The cameras of one world, in the order they were made.
struct CameraList {
    std::vector<Camera*> cameras;
    static CameraList& Of(World& world) {
        // The first call for a world makes its list; later calls find it as the world's service.
        if (CameraList* list = world.Service<CameraList>()) return *list;
        auto list = std::make_shared<CameraList>();
        world.SetService(list);
        return *list;
    }
};
}  // namespace

void Camera::Awake() { CameraList::Of(GetWorld()).cameras.push_back(this); }

void Camera::OnDestroy() { std::erase(CameraList::Of(GetWorld()).cameras, this); }

float Camera::Aspect() const { return Screen::Of(GetWorld()).Aspect(); }

CameraView Camera::View() const {
    const Screen& screen = Screen::Of(GetWorld());
    return View(screen.Width(), screen.Height());
}

CameraView Camera::View(int pixelWidth, int pixelHeight) const {
    CameraView view;
    view.center = Owner().Position().xy() + shakePosition_;
    view.rotationDegrees = Owner().Rotation() + shakeRotation_;
    // PixelsPerUnit divides by twice this value, so zero or a negative size becomes 0.001.
    view.halfHeight = orthographicSize > 0 ? orthographicSize : 1e-3f;
    view.pixelWidth = pixelWidth;
    view.pixelHeight = pixelHeight;
    return view;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    const Vec2 p = View().ScreenToWorld(screenPoint.xy());
    // With the camera at z -10, a screen z of 10 gives world z 0, and WorldToScreenPoint turns
    // that back into 10.
    return {p.x, p.y, Owner().Position().z + screenPoint.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    const Vec2 p = View().WorldToScreen(worldPoint.xy());
    return {p.x, p.y, worldPoint.z - Owner().Position().z};
}

void Camera::SetShakeOffset(Vec2 position, float rotationDegrees) {
    shakePosition_ = position;
    shakeRotation_ = rotationDegrees;
}

Camera* Camera::Main(World& world) {
    for (Camera* c : CameraList::Of(world).cameras)
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

void Camera::Register(TypeRegistry& registry) {
    registry.Component<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace engine
