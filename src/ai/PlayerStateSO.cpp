/*
 * Runs one state of a computer seat. Updating may move the seat's memory to another state, and
 * performing asks this state's actions for a play. The two are separate calls, so a switch made by
 * the first does not redirect a later Perform on this same object.
 */
#include "ai/PlayerStateSO.h"

#include "ai/SeatedPlayerMemorySO.h"
#include "ai/StateActionSO.h"
#include "ai/StateDecisionSO.h"
#include "platform/engine/TypeRegistry.h"

[[gnu::hot]] void PlayerStateSO::UpdateState(SeatedPlayerMemorySO* playerData) { CheckTransitions(playerData); }

[[gnu::hot]] std::optional<TurnPlayDecision> PlayerStateSO::Perform(TurnDecisionContext& turn) {
    return DoActions(turn);
}

[[gnu::hot]] void PlayerStateSO::CheckTransitions(SeatedPlayerMemorySO* playerData) {
    for (const StatesTransition& transition : transitions) {
        // An empty target would leave the seat without a state: keep the
        // current one instead (the configuration check reports it at load).
        if (!transition.decision) continue;
        PlayerStateSO* target = transition.decision->Decide(playerData) ? transition.trueState : transition.falseState;
        // The loop goes on after a switch, still over this state's transitions and not the
        // target's, so a later target replaces an earlier one.
        if (target) playerData->TransitionToState(target);
    }
}

[[gnu::hot]] std::optional<TurnPlayDecision> PlayerStateSO::DoActions(TurnDecisionContext& turn) {
    for (StateActionSO* action : actions) {
        if (!action) continue;
        if (std::optional<TurnPlayDecision> decision = action->Act(turn)) return decision;
    }
    return std::nullopt;
}

void PlayerStateSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayerStateSO>("PlayerStateSO")
        .Field("actions", &PlayerStateSO::actions)
        .Field("transitions", &PlayerStateSO::transitions);
}
