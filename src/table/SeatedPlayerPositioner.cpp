/*
 * Moves a target object to a configured seat position and turn, then tells listeners that seating
 * is finished. Both values are read anew on each call, so a repeat call picks up changed
 * references.
 */
#include "table/SeatedPlayerPositioner.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"

void SeatedPlayerPositioner::PositionSeats() {
    if (targetTransformForPositioning) {
        targetTransformForPositioning->SetPosition(seatPosition.Value());
        targetTransformForPositioning->SetRotation(seatRotation.Value().z);
    }
    // Raised even when no target is set, so listeners waiting on it still go ahead.
    onFinishedSettingPosition.Invoke();
}

void SeatedPlayerPositioner::Register(engine::TypeRegistry& registry) {
    using Self = SeatedPlayerPositioner;
    registry.Component<Self>("SeatedPlayerPositioner")
        .Field("targetTransformForPositioning", &Self::targetTransformForPositioning)
        .Field("seatPosition", &Self::seatPosition)
        .Field("seatRotation", &Self::seatRotation)
        .Event("onFinishedSettingPosition", &Self::onFinishedSettingPosition)
        .Operation("PositionSeats", &Self::PositionSeats);
}
