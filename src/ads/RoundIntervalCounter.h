#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

// Counts finished rounds and says when an interval of them is complete, so
// that an interstitial advert can follow every few rounds. The count lives in
// a shared variable, since the game scene is built anew for every round.
class RoundIntervalCounter : public engine::Component {
public:
    IntReference roundsCounted;      // rounds since the interval last completed
    IntReference roundsPerInterval;  // 1: every round; 0 or less: never
    engine::CallbackList<> onIntervalCompleted;
    engine::CallbackList<> onIntervalNotCompleted;

    // Counts one round and raises exactly one of the two events; a completed
    // interval starts the count again.
    void CountRound();

    static void Register(engine::TypeRegistry& registry);
};
