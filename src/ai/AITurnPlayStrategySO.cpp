#include "ai/AITurnPlayStrategySO.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "ai/AIBrainSO.h"
#include "ai/ComputerTurn.h"
#include "ai/PlayableTiles.h"
#include "ai/PlayerStateSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace {
// The memory as a SeatedPlayerMemorySO, or null. The program and its tests
// link every class statically, so the exact type is told by the address of
// its type_info, without the cast's search (asked at every computer turn).
SeatedPlayerMemorySO* AsSeatedPlayerMemory(SeatMemorySO* memory) {
    if (memory && &typeid(*memory) == &typeid(SeatedPlayerMemorySO)) return static_cast<SeatedPlayerMemorySO*>(memory);
    return dynamic_cast<SeatedPlayerMemorySO*>(memory);
}
}  // namespace

void AITurnPlayStrategySO::handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO* seatMemory,
                                          GameEventSO* turnEndEvent) {
    // A memory of another kind counts as none: the fallback below reports it.
    auto* const playerMemory = AsSeatedPlayerMemory(seatMemory);
    if (playerMemory && startingState && !OwnsState(playerMemory->stateMachineCurrentState))
        playerMemory->stateMachineCurrentState = startingState;

    std::optional<TurnPlayDecision> decision;
    if (strategyAITurnProcessor) decision = strategyAITurnProcessor->ProcessTurnForPlayer(playerHand, playerMemory);

    if (!decision || !IsPlayableDecision(*decision, *playerHand))
        return PlayFallback(decision.has_value(), playerHand, playerMemory, turnEndEvent);
    CompleteComputerTurn(onTurnPlayDecided, *decision, playerHand, turnEndEvent);
}

void AITurnPlayStrategySO::PlayFallback(bool decided, DominoesRuntimeSetSO* playerHand,
                                        SeatedPlayerMemorySO* playerMemory, GameEventSO* turnEndEvent) {
    ReportFallback(playerMemory, decided ? "chose a tile that is not playable" : "made no play");
    const std::optional<TurnPlayDecision> decision =
        strategyAITurnProcessor ? FirstPlayableTile(*playerHand, strategyAITurnProcessor->TableSides()) : std::nullopt;
    // Also reached without ends configured.
    if (!decision) return EndTurnWithoutPlay(GetWorld(), "AITurnPlayStrategySO \"" + Id() + "\"", turnEndEvent);
    CompleteComputerTurn(onTurnPlayDecided, *decision, playerHand, turnEndEvent);
}

void AITurnPlayStrategySO::FindOwnStates() {
    // Every state reachable through the transitions, the remain marker
    // included (it never becomes the current state).
    ownStates.push_back(startingState);
    for (size_t i = 0; i < ownStates.size(); ++i)
        for (const StatesTransition& t : ownStates[i]->transitions)
            for (const PlayerStateSO* target : {t.trueState, t.falseState})
                if (target && std::find(ownStates.begin(), ownStates.end(), target) == ownStates.end())
                    ownStates.push_back(target);
}

void AITurnPlayStrategySO::ReportFallback(SeatedPlayerMemorySO* playerMemory, const char* what) {
    const PlayerStateSO* state = playerMemory ? playerMemory->stateMachineCurrentState : nullptr;
    const std::string stateName = !state ? "(none)" : state->Id().empty() ? "(unnamed)" : state->Id();
    GetWorld().GetLog().Error("AITurnPlayStrategySO \"" + Id() + "\": state \"" + stateName + "\" " + what +
                              "; playing the first playable tile.");
}

void AITurnPlayStrategySO::Register(engine::TypeRegistry& registry) {
    using Self = AITurnPlayStrategySO;
    registry.Asset<Self>("AITurnPlayStrategySO")
        .Base<TurnPlayStrategySO>()
        .Field("strategyAITurnProcessor", &Self::strategyAITurnProcessor)
        .Field("startingState", &Self::startingState)
        .Event("onTurnPlayDecided", &Self::onTurnPlayDecided);
}
