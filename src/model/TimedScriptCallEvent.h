#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

// Each FireTimedEventCall schedules one onTimeDelayEnded after timeDelay
// seconds (read at the call); there is no cancel.
class TimedScriptCallEvent : public engine::Component {
public:
    FloatReference timeDelay;
    engine::CallbackList<> onTimeDelayEnded;

    void FireTimedEventCall();
    static void Register(engine::TypeRegistry& registry);

private:
    void InvokeEvent() { onTimeDelayEnded.Invoke(); }
};
