/*
 * Registers the flag, the two outcome events and EvaluateBoolValue; the flag is read only when
 * that operation runs.
 */
#include "model/BoolReferenceEvent.h"

#include "platform/engine/TypeRegistry.h"

void BoolReferenceEvent::Register(engine::TypeRegistry& registry) {
    registry.Component<BoolReferenceEvent>("BoolReferenceEvent")
        .Field("valueToEvaluate", &BoolReferenceEvent::valueToEvaluate)
        .Event("onValueIsTrue", &BoolReferenceEvent::onValueIsTrue)
        .Event("onValueIsFalse", &BoolReferenceEvent::onValueIsFalse)
        .Operation("EvaluateBoolValue", &BoolReferenceEvent::EvaluateBoolValue);
}
