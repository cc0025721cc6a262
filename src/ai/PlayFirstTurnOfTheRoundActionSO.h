#pragma once

#include "ai/StateActionSO.h"
#include "model/ValueReferences.h"

// A double or a tile of the owner's top number, chosen from how many tiles of
// its top and second numbers the dealt hand holds; on the first end.
// Plays only while its indicator is true, so the indicator must still be
// true when the opening seat's turn is processed (after its delay).
class PlayFirstTurnOfTheRoundActionSO : public StateActionSO {
public:
    std::optional<TurnPlayDecision> Act(TurnDecisionContext& turn) override;
    static void Register(engine::TypeRegistry& registry);

private:
    // The rule's work once the indicator is true, out of line: every
    // decision of a round asks the indicator, one in a round plays.
    [[gnu::noinline]] std::optional<TurnPlayDecision> PlayOpening(TurnDecisionContext& turn);

    BoolReference FirstTurnOfRoundIndicator;
};
