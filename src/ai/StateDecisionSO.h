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

    // The name of a reference field the decision needs but was not given, or null.
    virtual const char* MissingReference() const { return nullptr; }

    static void Register(engine::TypeRegistry& registry);
};
