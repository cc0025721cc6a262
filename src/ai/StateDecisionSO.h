#pragma once

#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class SeatedPlayerMemorySO;

// A yes/no question about the game, asked by a state's transitions.
class StateDecisionSO : public engine::DataAsset {
public:
    virtual bool Decide(SeatedPlayerMemorySO* playerData) = 0;

    static void Register(engine::TypeRegistry& registry);
};
