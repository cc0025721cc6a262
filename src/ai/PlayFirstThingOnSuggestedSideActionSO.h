#pragma once

#include "ai/StateActionSO.h"

// The first non-unique tile (not the last carrier of one of its numbers in
// the hand) playable on the suggested end.
class PlayFirstThingOnSuggestedSideActionSO : public AnalyserStateActionSO {
public:
    std::optional<TurnPlayDecision> Act(TurnDecisionContext& turn) override;
    static void Register(engine::TypeRegistry& registry);
};
