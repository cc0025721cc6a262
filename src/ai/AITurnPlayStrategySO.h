#pragma once

#include <vector>

#include "flow/TurnPlayStrategySO.h"
#include "model/Channels.h"

class AIBrainSO;
class PlayerStateSO;
class SeatedPlayerMemorySO;

// The computer seat's strategy: asks the decision machine and plays at once.
// It never leaves a turn without a move: when the machine makes no play, or
// an illegal one, it logs an error naming the state and plays the hand's first
// playable tile.
class AITurnPlayStrategySO : public TurnPlayStrategySO {
public:
    TurnPlayDecisionEvent onTurnPlayDecided;

    // Reads the seat's memory as a SeatedPlayerMemorySO.
    void handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO* seatMemory, GameEventSO* turnEndEvent) override;

    // Whether `state` belongs to this strategy's states (those reachable from
    // its starting state); always true without a starting state.
    bool OwnsState(const PlayerStateSO* state);

    AIBrainSO* Brain() const { return strategyAITurnProcessor; }

    static void Register(engine::TypeRegistry& registry);

protected:
    const TurnPlayDecisionEvent& OnTurnPlayDecided() const override { return onTurnPlayDecided; }

private:
    void ReportFallback(SeatedPlayerMemorySO* playerMemory, const char* what);

    AIBrainSO* strategyAITurnProcessor = nullptr;
    // The first state of this configuration. A seat's memory may serve
    // several configurations over a run (a program can hand a seat another
    // player); a memory whose current state is not one of this strategy's
    // states, or none, starts again here.
    PlayerStateSO* startingState = nullptr;
    std::vector<const PlayerStateSO*> ownStates;  // found on first use
};
