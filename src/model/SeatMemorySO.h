#pragma once

#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}

// What a seat remembers of the round. The turn flow only hands it to the
// seat's strategy; the strategies that keep one (the computer players) know
// their own kind. Never made on its own.
class SeatMemorySO : public engine::DataAsset {
public:
    static void Register(engine::TypeRegistry& registry);

protected:
    SeatMemorySO() = default;
};
