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
    playerMemory->OpenTurnDecision();
    std::optional<TurnPlayDecision> decision = state->Perform(playerHand, tableSides, playerMemory);
    playerMemory->CloseTurnDecision();
    return decision;
}

void AIBrainSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<AIBrainSO>("AIBrainSO").Field("tableSides", &AIBrainSO::tableSides);
}
