#pragma once

namespace engine {
class TypeRegistry;
}
class PlayerStateSO;
class StateDecisionSO;

// A question and the state to go to for either answer; either target may be
// the memory's remain marker, which keeps the current state.
struct StatesTransition {
    StateDecisionSO* decision = nullptr;
    PlayerStateSO* trueState = nullptr;
    PlayerStateSO* falseState = nullptr;

    static void Register(engine::TypeRegistry& registry);
};
