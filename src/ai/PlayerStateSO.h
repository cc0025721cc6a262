#pragma once

#include <optional>
#include <vector>

#include "ai/StatesTransition.h"
#include "model/TurnPlayDecision.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class SeatedPlayerMemorySO;
class StateActionSO;
class TurnDecisionContext;

// One state of a computer seat's decision machine. Shared by every seat: the
// current state lives in each seat's memory.
class PlayerStateSO : public engine::DataAsset {
public:
    std::vector<StateActionSO*> actions;        // tried in order; the first play wins
    std::vector<StatesTransition> transitions;  // all evaluated, in order, every turn

    // Evaluates every transition; the last one whose target is not the remain
    // marker sets the memory's current state.
    void UpdateState(SeatedPlayerMemorySO* playerData);
    // The first play an action makes, or nothing.
    std::optional<TurnPlayDecision> Perform(TurnDecisionContext& turn);

    static void Register(engine::TypeRegistry& registry);

private:
    void CheckTransitions(SeatedPlayerMemorySO* playerData);
    std::optional<TurnPlayDecision> DoActions(TurnDecisionContext& turn);
};
