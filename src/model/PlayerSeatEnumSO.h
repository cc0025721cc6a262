#pragma once

#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class DominoesRuntimeSetSO;

// A seat at the table; the asset itself is the seat's identity.
class PlayerSeatEnumSO : public engine::DataAsset {
public:
    DominoesRuntimeSetSO* referenceDominoesHand = nullptr;

    static void Register(engine::TypeRegistry& registry);
};
