#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/CameraView.h"

namespace engine {

class TypeRegistry;
class World;

// An orthographic camera looking at the table: its object's position is the
// centre of the view, `orthographicSize` half the view's height in world
// units; the width follows the screen's shape (Screen). A camera shake moves
// the view by an offset without touching the object's transform.
class Camera final : public Component {
public:
    float orthographicSize = 5;
    Rgba backgroundColor{0.05f, 0.16f, 0.10f, 1};

    // Screen width ÷ height.
    float Aspect() const;
    // Screen pixels (origin bottom-left, y up) to world; z is the camera's z
    // plus the point's z, as for a camera looking along +z.
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
    // World to screen pixels; z is the world point's distance in front of
    // the camera.
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;

    // The view on the world's screen, or on a surface of another size.
    CameraView View() const;
    CameraView View(int pixelWidth, int pixelHeight) const;

    void SetShakeOffset(Vec2 position, float rotationDegrees);
    Vec2 ShakePosition() const { return shakePosition_; }
    float ShakeRotation() const { return shakeRotation_; }

    // The first active, enabled camera in the order the cameras were made;
    // null when none. Asked every frame: the world keeps its cameras in a
    // list rather than looking through every object for them.
    static Camera* Main(World& world);

    static void Register(TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Vec2 shakePosition_;
    float shakeRotation_ = 0;
};

}  // namespace engine
