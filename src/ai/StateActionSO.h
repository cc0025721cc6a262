#pragma once

#include <optional>

#include "model/TurnPlayDecision.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class SeatedPlayerMemoryAnalizerSO;
class TurnDecisionContext;

// One play rule of a state: a tile of the hand and the end to play it on, or
// nothing when the rule does not apply. Changes nothing (hand, memory, table):
// the decision's context keeps what it has worked out for the next rules.
class StateActionSO : public engine::DataAsset {
public:
    virtual std::optional<TurnPlayDecision> Act(TurnDecisionContext& turn) = 0;

    // The name of a reference field the action needs but was not given, or
    // null; checked once the configuration is loaded.
    virtual const char* MissingReference() const { return nullptr; }

    static void Register(engine::TypeRegistry& registry);
};

// A play rule that asks the memory analyser which end to favour.
class AnalyserStateActionSO : public StateActionSO {
public:
    const char* MissingReference() const override {
        return playerMemoryAnalizerSO ? nullptr : "playerMemoryAnalizerSO";
    }

    static void Register(engine::TypeRegistry& registry);

protected:
    SeatedPlayerMemoryAnalizerSO* playerMemoryAnalizerSO = nullptr;
};
