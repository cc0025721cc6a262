/*
 * Registers the ready counter, passing kSeatCount along with the number of seats to await; the
 * running count is not registered.
 */
#include "model/AllSeatsReadyChecker.h"

#include "model/GameLimits.h"
#include "platform/engine/TypeRegistry.h"

void AllSeatsReadyChecker::Register(engine::TypeRegistry& registry) {
    registry.Component<AllSeatsReadyChecker>("AllSeatsReadyChecker")
        .Field("numberOfSeatsToCheck", &AllSeatsReadyChecker::numberOfSeatsToCheck, kSeatCount)
        .Event("onAllSeatsReady", &AllSeatsReadyChecker::onAllSeatsReady)
        .Operation("NotifySeatReady", &AllSeatsReadyChecker::NotifySeatReady);
}
