#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace engine {
class TypeRegistry;
}
class DottedLineRenderer;

// Shows and hides the drag visuals: the marker that follows the finger
// (tagged "InputMarker", with a collider, so the playable areas notice it)
// and the dotted line from the dragged tile to the marker.
class InputAnimationHandler : public engine::Component {
public:
    engine::ObjectRef targetPositionObject;
    engine::ComponentRef<DottedLineRenderer> distanceDottedLineRenderer;

    // Marker at the target, line from the start to the target, both shown.
    void SetInputAnimationTargetPosition(engine::Vec2 startingPosition, engine::Vec2 newTargetPosition);
    // The same, the line keeping its current start.
    void SetInputAnimationTargetPosition(engine::Vec2 newTargetPosition);
    void DismissInputAnimations();

    static void Register(engine::TypeRegistry& registry);
};
