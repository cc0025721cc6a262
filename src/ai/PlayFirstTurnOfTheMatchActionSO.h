#pragma once

#include "ai/StateActionSO.h"
#include "model/ValueReferences.h"

// The first playable tile on the first end: the double six at a match start.
// Plays only while its indicator is true, so the indicator must still be
// true when the opening seat's turn is processed (after its delay).
class PlayFirstTurnOfTheMatchActionSO : public StateActionSO {
public:
    std::optional<TurnPlayDecision> Act(TurnDecisionContext& turn) override;
    static void Register(engine::TypeRegistry& registry);

private:
    BoolReference FirsTurnOfMatchIndicator;
};
