#include "ai/AIBrainSO.h"

#include "ai/PlayerStateSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> AIBrainSO::ProcessTurnForPlayer(DominoesRuntimeSetSO* playerHand,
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
