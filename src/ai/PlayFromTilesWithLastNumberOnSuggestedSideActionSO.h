#pragma once

#include "ai/StateActionSO.h"

// The first unique tile (the last carrier of one of its numbers in the hand)
// playable on the suggested end.
class PlayFromTilesWithLastNumberOnSuggestedSideActionSO : public AnalyserStateActionSO {
public:
    std::optional<TurnPlayDecision> Act(TurnDecisionContext& turn) override;
    static void Register(engine::TypeRegistry& registry);
};
