#pragma once

#include <string>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}

// Opens the configured web address (the About link) through the device.
// With no address configured it opens nothing and raises onNoAddressSet
// instead (the game's own About panel).
class URLOpener : public engine::Component {
public:
    engine::CallbackList<> onNoAddressSet;

    void OpenSetURL();

    static void Register(engine::TypeRegistry& registry);

private:
    std::string urlToOpen;
};
