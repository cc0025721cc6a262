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
    // Asked at every turn, so the walk stays inline.
    bool OwnsState(const PlayerStateSO* state) {
        if (!startingState) return true;
        if (!state) return false;
        if (ownStates.empty()) FindOwnStates();
        for (const PlayerStateSO* own : ownStates)
            if (own == state) return true;
        return false;
    }

    AIBrainSO* Brain() const { return strategyAITurnProcessor; }

    static void Register(engine::TypeRegistry& registry);

protected:
    const TurnPlayDecisionEvent& OnTurnPlayDecided() const override { return onTurnPlayDecided; }

private:
    // The turn when the machine made no play (`decided` false) or an illegal
    // one: reported, then the hand's first playable tile, out of the turn's
    // usual way.
    [[gnu::cold]] void PlayFallback(bool decided, DominoesRuntimeSetSO* playerHand, SeatedPlayerMemorySO* playerMemory,
                                    GameEventSO* turnEndEvent);
    void ReportFallback(SeatedPlayerMemorySO* playerMemory, const char* what);
    void FindOwnStates();

    AIBrainSO* strategyAITurnProcessor = nullptr;
    // The first state of this configuration. A seat's memory may serve
    // several configurations over a run (a program can hand a seat another
    // player); a memory whose current state is not one of this strategy's
    // states, or none, starts again here.
    PlayerStateSO* startingState = nullptr;
    std::vector<const PlayerStateSO*> ownStates;  // found on first use
};
