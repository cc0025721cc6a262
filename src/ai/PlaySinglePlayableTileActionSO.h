#pragma once

#include "ai/StateActionSO.h"

// When exactly one entry is playable (a tile fitting both ends counts twice):
// that tile, on the suggested end if it fits there, else on the other end.
class PlaySinglePlayableTileActionSO : public AnalyserStateActionSO {
public:
    std::optional<TurnPlayDecision> Act(TurnDecisionContext& turn) override;
    static void Register(engine::TypeRegistry& registry);
};
