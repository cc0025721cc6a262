#include "ai/AIBrainSO.h"

#include "ai/PlayerStateSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/TypeRegistry.h"

// The functions a computer decision runs are marked hot, here and in the play
// rules, the lead and priority questions and the hand's numbers: the compiler
// keeps them together, so a decision, which runs among much other code every
// turn, has fewer lines of instructions to load again.
[[gnu::hot]] std::optional<TurnPlayDecision> AIBrainSO::ProcessTurnForPlayer(DominoesRuntimeSetSO* playerHand,
                                                                             SeatedPlayerMemorySO* playerMemory) {
    if (!playerMemory || !playerMemory->stateMachineCurrentState) return std::nullopt;
    playerMemory->stateMachineCurrentState->UpdateState(playerMemory);
    // The transitions may have moved the seat to another state.
    PlayerStateSO* state = playerMemory->stateMachineCurrentState;
    if (!state) return std::nullopt;
    TurnDecisionContext turn(*playerHand, tableSides, *playerMemory, decisionRoom);
    return state->Perform(turn);
}

void AIBrainSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<AIBrainSO>("AIBrainSO").Field("tableSides", &AIBrainSO::tableSides);
}
