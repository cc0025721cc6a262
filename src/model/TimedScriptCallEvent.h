#pragma once

#include <cstdint>

#include "model/ValueReferences.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

// Each FireTimedEventCall schedules one onTimeDelayEnded after timeDelay
// seconds (read at the call); there is no cancel, except that on a screen
// kept across rounds a call still due when the next round is built never
// comes, as with a screen built anew.
class TimedScriptCallEvent : public engine::Component {
public:
    FloatReference timeDelay;
    engine::CallbackList<> onTimeDelayEnded;

    void FireTimedEventCall();
    static void Register(engine::TypeRegistry& registry);

protected:
    void OnSceneRebuilt() override { ++round_; }

private:
    // The round a call was scheduled in must still be this one's.
    void InvokeEvent(uint64_t round) {
        if (round == round_) onTimeDelayEnded.Invoke();
    }
    uint64_t round_ = 0;
};
