#pragma once

#include "ai/StateActionSO.h"

// A playable double when the hand holds exactly one other tile of its number.
class PlayDoubleKeepingUniquesActionSO : public StateActionSO {
public:
    std::optional<TurnPlayDecision> Act(TurnDecisionContext& turn) override;
    static void Register(engine::TypeRegistry& registry);
};
