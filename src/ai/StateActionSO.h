#pragma once

#include <optional>
#include <vector>

#include "model/TurnPlayDecision.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class DominoesRuntimeSetSO;
class SeatedPlayerMemoryAnalizerSO;
class SeatedPlayerMemorySO;
class TableSideEnumSO;

// One play rule of a state: a tile of the hand and the end to play it on, or
// nothing when the rule does not apply. Changes nothing (hand, memory, table).
class StateActionSO : public engine::DataAsset {
public:
    virtual std::optional<TurnPlayDecision> Act(DominoesRuntimeSetSO* playerHand,
                                                const std::vector<TableSideEnumSO*>& tableSides,
                                                SeatedPlayerMemorySO* playerData) = 0;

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
