#pragma once

#include <optional>
#include <vector>

#include "ai/TurnDecisionContext.h"
#include "model/TurnPlayDecision.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class DominoesRuntimeSetSO;
class SeatedPlayerMemorySO;
class TableSideEnumSO;

// Runs a computer seat's decision machine for one turn: the current state's
// transitions first, then the (possibly new) state's actions, which share
// one decision context for the turn. Holds no per-seat data, so one brain
// serves every seat and configuration.
class AIBrainSO : public engine::DataAsset {
public:
    // Nothing when the state's actions make no play, or when the memory has
    // no current state.
    std::optional<TurnPlayDecision> ProcessTurnForPlayer(DominoesRuntimeSetSO* playerHand,
                                                         SeatedPlayerMemorySO* playerMemory);

    const std::vector<TableSideEnumSO*>& TableSides() const { return tableSides; }

    static void Register(engine::TypeRegistry& registry);

private:
    std::vector<TableSideEnumSO*> tableSides;  // the two open ends, passed to every action
    // Storage each decision reads its position into; what it holds is never
    // read by the next decision.
    TurnDecisionRoom decisionRoom;
};
