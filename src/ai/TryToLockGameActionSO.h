#pragma once

#include "ai/StateActionSO.h"
#include "model/ValueReferences.h"

class DominoesRuntimeSetSO;

// Closes the game (both ends showing a number of which no tile is left to the
// other seats) when the own hand's pips are at most the average left per hand.
class TryToLockGameActionSO : public StateActionSO {
public:
    std::optional<TurnPlayDecision> Act(TurnDecisionContext& turn) override;
    const char* MissingReference() const override {
        return !playedDominoesOnTable ? "playedDominoesOnTable"
               : !completeDominoesSet ? "completeDominoesSet"
                                      : nullptr;
    }
    static void Register(engine::TypeRegistry& registry);

private:
    // Pips not yet on the table per hand (integer division); 0 without hands.
    float GetCalculatedScoreAverageForPlayerHands() const;
    // Whether the hand, holding the tile of the two ends' numbers, closes the
    // game by playing it on the end that does not show `otherSideNumber`:
    // both ends then show that number.
    bool CanLockGameOnTableSide(int otherSideNumber, TurnDecisionContext& turn) const;

    DominoesRuntimeSetSO* playedDominoesOnTable = nullptr;  // every tile on the table, centre included
    DominoesRuntimeSetSO* completeDominoesSet = nullptr;    // the round's 28 tiles
    IntReference PlayersCount;                              // hands to average over
};
