#pragma once

#include "ai/StateActionSO.h"

// The first tile of the hand that fits some end, on the first end it fits.
// Decides whenever a tile is playable: the fallback that ends every state.
class PlayFirstThingActionSO : public StateActionSO {
public:
    std::optional<TurnPlayDecision> Act(TurnDecisionContext& turn) override;
    static void Register(engine::TypeRegistry& registry);
};
