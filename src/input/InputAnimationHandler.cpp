/*
 * Places and toggles the drag marker and the dotted line together. Both overloads end in the
 * two-point one, which hands the line its ends and leaves the drawing to the line's own timer. The
 * marker and the line are checked separately, so either can be absent while the other still works.
 */
#include "input/InputAnimationHandler.h"

#include "input/DottedLineRenderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"

void InputAnimationHandler::SetInputAnimationTargetPosition(engine::Vec2 startingPosition,
                                                            engine::Vec2 newTargetPosition) {
    if (engine::SceneObject* marker = targetPositionObject.Get()) {
        marker->SetPosition({newTargetPosition.x, newTargetPosition.y, 0});
        marker->SetActive(true);
    }
    if (DottedLineRenderer* line = distanceDottedLineRenderer.Get()) {
        // Both ends are written before the line is activated, so a redraw that follows activation
        // already uses them.
        line->StartingPosition = startingPosition;
        line->EndPosition = newTargetPosition;
        line->Owner().SetActive(true);
    }
}

void InputAnimationHandler::SetInputAnimationTargetPosition(engine::Vec2 newTargetPosition) {
    const DottedLineRenderer* line = distanceDottedLineRenderer.Get();
    // Without a line the target stands in as the start, a value the other overload then leaves
    // unused.
    SetInputAnimationTargetPosition(line ? line->StartingPosition : newTargetPosition, newTargetPosition);
}

void InputAnimationHandler::DismissInputAnimations() {
    if (engine::SceneObject* marker = targetPositionObject.Get()) marker->SetActive(false);
    if (DottedLineRenderer* line = distanceDottedLineRenderer.Get()) line->Owner().SetActive(false);
}

void InputAnimationHandler::Register(engine::TypeRegistry& registry) {
    using Self = InputAnimationHandler;
    // The cast picks the one-argument overload, as the bare name would be ambiguous.
    registry.Component<Self>("InputAnimationHandler")
        .Field("targetPositionObject", &Self::targetPositionObject)
        .Field("distanceDottedLineRenderer", &Self::distanceDottedLineRenderer)
        .Operation("SetInputAnimationTargetPosition",
                   static_cast<void (Self::*)(engine::Vec2)>(&Self::SetInputAnimationTargetPosition))
        .Operation("DismissInputAnimations", &Self::DismissInputAnimations);
}
