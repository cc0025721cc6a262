#pragma once

#include "ai/StateActionSO.h"

class DominoesRuntimeSetSO;

// A playable double whose number is running out: at least 3 tiles of it on
// the table, at most 2 in the hand, and not every other carrier accounted for
// (5 on the table with 2 in the hand means nobody else can take it).
class PlayDoubleBeforeGettingItKilledActionSO : public StateActionSO {
public:
    std::optional<TurnPlayDecision> Act(TurnDecisionContext& turn) override;
    const char* MissingReference() const override { return playedDominoesOnTable ? nullptr : "playedDominoesOnTable"; }
    static void Register(engine::TypeRegistry& registry);

private:
    DominoesRuntimeSetSO* playedDominoesOnTable = nullptr;  // every tile on the table, centre included
};
