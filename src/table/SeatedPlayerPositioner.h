#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class SceneObject;
class TypeRegistry;
}  // namespace engine

// Puts a seat's object at its seat: world position and rotation (Euler
// angles in degrees; on the table only the angle about z counts).
class SeatedPlayerPositioner : public engine::Component {
public:
    engine::SceneObject* targetTransformForPositioning = nullptr;
    Vector3Reference seatPosition;
    Vector3Reference seatRotation;
    engine::CallbackList<> onFinishedSettingPosition;

    void PositionSeats();

    static void Register(engine::TypeRegistry& registry);
};
