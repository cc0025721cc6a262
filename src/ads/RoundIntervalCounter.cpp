/*
 * Advances a stored round count by one per call, then raises one of two events depending on
 * whether the interval was reached.
 */
#include "ads/RoundIntervalCounter.h"

#include "platform/engine/TypeRegistry.h"

void RoundIntervalCounter::CountRound() {
    const int counted = roundsCounted.Value() + 1;
    // With 3 rounds per interval and 2 stored, counted is 3 and the interval completes.
    if (roundsPerInterval.Value() > 0 && counted >= roundsPerInterval.Value()) {
        // Reset comes before the event, so listeners already read 0.
        roundsCounted.SetValue(0);
        onIntervalCompleted.Invoke();
        return;
    }
    roundsCounted.SetValue(counted);
    onIntervalNotCompleted.Invoke();
}

void RoundIntervalCounter::Register(engine::TypeRegistry& registry) {
    using Self = RoundIntervalCounter;
    registry.Component<Self>("RoundIntervalCounter")
        .Field("roundsCounted", &Self::roundsCounted)
        .Field("roundsPerInterval", &Self::roundsPerInterval)
        .Event("onIntervalCompleted", &Self::onIntervalCompleted)
        .Event("onIntervalNotCompleted", &Self::onIntervalNotCompleted)
        .Operation("CountRound", &Self::CountRound);
}
