#include "ai/PlayerStateSO.h"

#include "ai/SeatedPlayerMemorySO.h"
#include "ai/StateActionSO.h"
#include "ai/StateDecisionSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

#include <string>

void PlayerStateSO::OnEnable() {
    // Configuration errors here would otherwise surface as a seat without a
    // move in the middle of a round.
    const std::string name = Id().empty() ? std::string("(unnamed)") : Id();
    for (size_t i = 0; i < transitions.size(); ++i) {
        const StatesTransition& t = transitions[i];
        if (!t.decision || !t.trueState || !t.falseState)
            GetWorld().GetLog().Error("PlayerStateSO \"" + name + "\": transition " + std::to_string(i) +
                                      " lacks a decision or a target state; it will be skipped or keep the state.");
    }
    for (size_t i = 0; i < actions.size(); ++i)
        if (!actions[i])
            GetWorld().GetLog().Error("PlayerStateSO \"" + name + "\": action " + std::to_string(i) + " is empty.");
}

void PlayerStateSO::UpdateState(SeatedPlayerMemorySO* playerData) { CheckTransitions(playerData); }

std::optional<TurnPlayDecision> PlayerStateSO::Perform(DominoesRuntimeSetSO* playerHand,
                                                       const std::vector<TableSideEnumSO*>& tableSides,
                                                       SeatedPlayerMemorySO* playerData) {
    return DoActions(playerHand, tableSides, playerData);
}

void PlayerStateSO::CheckTransitions(SeatedPlayerMemorySO* playerData) {
    for (const StatesTransition& transition : transitions) {
        // An empty target would leave the seat without a state: keep the
        // current one instead (reported at enable).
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
