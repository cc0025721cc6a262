#pragma once

#include <cstddef>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace engine {
class Camera;
class TypeRegistry;
class UIGraphic;
}  // namespace engine

// Keeps a screen element beside a point of the table on every window shape:
// each frame its object's position (the offset from its graphic's anchor, in
// UI reference points) is set so that the point `worldOffset` from `target`,
// as the main camera shows it, lies `offsetInPoints` away. Only the axes
// asked for follow; the others keep what the scene set.
class UIWorldPointFollower : public engine::Component {
public:
    engine::ObjectRef target;
    engine::Vec2 worldOffset{0, 0};
    engine::Vec2 offsetInPoints{0, 0};
    bool followX = false;
    bool followY = true;

    static void Register(engine::TypeRegistry& registry);

protected:
    void Update() override;

private:
    // The main camera as last found: finding it walks every object of the
    // world, too much for every frame. Looked for again once it is gone or
    // no longer active.
    engine::Camera* MainCamera();
    engine::ComponentRef<engine::Camera> camera_;
    // The object's graphic, looked for again only when the object's
    // components change: the lookup is a cast through the graphic's two
    // bases, dearer than the rest of the frame's work.
    engine::UIGraphic* Graphic();
    engine::UIGraphic* graphic_ = nullptr;
    size_t graphicLookedUpAmong_ = 0;
};
