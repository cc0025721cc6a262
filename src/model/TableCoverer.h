#pragma once

#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class TableCoverSO;

// Put on a screen's root object: the screen covers the table while the object
// is active (raised when it is enabled, lowered when it is disabled or dies
// with its scene), so the game waits behind it.
class TableCoverer : public engine::Component {
public:
    TableCoverSO* tableCover = nullptr;

    static void Register(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
