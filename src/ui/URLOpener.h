#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}

// Opens the configured web address (the About link) through the device.
class URLOpener : public engine::Component {
public:
    void OpenSetURL();

    static void Register(engine::TypeRegistry& registry);

private:
    std::string urlToOpen;
};
