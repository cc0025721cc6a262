#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

// Counts ready reports; from the awaited number on, every report invokes
// onAllSeatsReady. Counts once per scene load (never reset).
class AllSeatsReadyChecker : public engine::Component {
public:
    engine::CallbackList<> onAllSeatsReady;

    void NotifySeatReady() {
        ++checkedInSeatsCount;
        if (checkedInSeatsCount >= numberOfSeatsToCheck.Value()) onAllSeatsReady.Invoke();
    }
    int CheckedInSeatsCount() const { return checkedInSeatsCount; }
    static void Register(engine::TypeRegistry& registry);

private:
    IntReference numberOfSeatsToCheck;
    int checkedInSeatsCount = 0;
};
