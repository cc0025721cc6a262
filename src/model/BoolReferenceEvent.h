#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

// Branches on a shared flag read at the moment of the call.
class BoolReferenceEvent : public engine::Component {
public:
    engine::CallbackList<> onValueIsTrue;
    engine::CallbackList<> onValueIsFalse;

    void EvaluateBoolValue() {
        if (valueToEvaluate.Value())
            onValueIsTrue.Invoke();
        else
            onValueIsFalse.Invoke();
    }
    static void Register(engine::TypeRegistry& registry);

private:
    BoolReference valueToEvaluate;
};
