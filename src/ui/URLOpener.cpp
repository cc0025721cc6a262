/*
 * Passes a configured address to the device's opener and sorts the outcome: an empty address
 * raises an event, while a refused or failed open writes an error to the world's log.
 */
#include "ui/URLOpener.h"

#include "platform/device/WebAddressOpener.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void URLOpener::OpenSetURL() {
    using Result = engine::WebAddressOpener::Result;
    if (urlToOpen.empty()) {
        onNoAddressSet.Invoke();
        return;
    }
    const Result result = engine::WebAddressOpener::Of(GetWorld()).Open(urlToOpen);
    // Any result other than these two ends the call silently, and the caller gets no return value
    // in either case.
    if (result == Result::Refused)
        GetWorld().GetLog().Error("URLOpener: not an http or https address, not opened: \"" + urlToOpen + "\"");
    else if (result == Result::Failed)
        GetWorld().GetLog().Error("URLOpener: could not open " + urlToOpen);
}

void URLOpener::Register(engine::TypeRegistry& registry) {
    registry.Component<URLOpener>("URLOpener")
        .Field("urlToOpen", &URLOpener::urlToOpen)
        .Event("onNoAddressSet", &URLOpener::onNoAddressSet)
        .Operation("OpenSetURL", &URLOpener::OpenSetURL);
}
