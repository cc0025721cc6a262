#include "ai/PlayerStateSO.h"

#include "ai/SeatedPlayerMemorySO.h"
#include "ai/StateActionSO.h"
#include "ai/StateDecisionSO.h"
#include "platform/engine/TypeRegistry.h"

void PlayerStateSO::UpdateState(SeatedPlayerMemorySO* playerData) { CheckTransitions(playerData); }

std::optional<TurnPlayDecision> PlayerStateSO::Perform(DominoesRuntimeSetSO* playerHand,
                                                       const std::vector<TableSideEnumSO*>& tableSides,
                                                       SeatedPlayerMemorySO* playerData) {
    return DoActions(playerHand, tableSides, playerData);
}

void PlayerStateSO::CheckTransitions(SeatedPlayerMemorySO* playerData) {
    for (const StatesTransition& transition : transitions) {
        // An empty target would leave the seat without a state: keep the
        // current one instead (the configuration check reports it at load).
        if (!transition.decision) continue;
        PlayerStateSO* target = transition.decision->Decide(playerData) ? transition.trueState : transition.falseState;
        if (target) playerData->TransitionToState(target);
    }
}

std::optional<TurnPlayDecision> PlayerStateSO::DoActions(DominoesRuntimeSetSO* playerHand,
                                                         const std::vector<TableSideEnumSO*>& tableSides,
                                                         SeatedPlayerMemorySO* playerData) {
    for (StateActionSO* action : actions) {
        if (!action) continue;
        if (std::optional<TurnPlayDecision> decision = action->Act(playerHand, tableSides, playerData)) return decision;
    }
    return std::nullopt;
}

void PlayerStateSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayerStateSO>("PlayerStateSO")
        .Field("actions", &PlayerStateSO::actions)
        .Field("transitions", &PlayerStateSO::transitions);
}
