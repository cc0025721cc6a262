#pragma once

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine {
class TypeRegistry;
}

// Shows and hides one screen (a scene object and its children) on request,
// so that buttons and checks can open and close the settings and consent
// screens from configuration.
class ScreenVisibility : public engine::Component {
public:
    engine::ObjectRef screenObject;
    engine::CallbackList<> onShown;
    engine::CallbackList<> onHidden;

    void Show();
    void Hide();
    // Hides a shown screen and shows a hidden one.
    void Toggle();
    bool IsShown() const;

    static void Register(engine::TypeRegistry& registry);
};
