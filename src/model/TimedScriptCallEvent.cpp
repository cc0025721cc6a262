/*
 * Schedules delayed callbacks, each tagged with the round it was requested in.
 */
#include "model/TimedScriptCallEvent.h"

#include "platform/engine/TypeRegistry.h"

void TimedScriptCallEvent::FireTimedEventCall() {
    // Copies round_ now: a call made in round 3 finds 4 after a rebuild and does nothing.
    Invoke(timeDelay.Value(), [this, round = round_] { InvokeEvent(round); });
}

void TimedScriptCallEvent::Register(engine::TypeRegistry& registry) {
    registry.Component<TimedScriptCallEvent>("TimedScriptCallEvent")
        .Field("timeDelay", &TimedScriptCallEvent::timeDelay)
        .Event("onTimeDelayEnded", &TimedScriptCallEvent::onTimeDelayEnded)
        .Operation("FireTimedEventCall", &TimedScriptCallEvent::FireTimedEventCall);
}
