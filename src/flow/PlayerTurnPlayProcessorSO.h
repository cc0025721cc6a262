#pragma once

#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class DominoesRuntimeSetSO;
class GameEventSO;
class SeatMemorySO;
class TableSideEnumSO;
class TurnPlayStrategySO;

// Plays or passes one turn: a hand with a tile that fits an open end is
// handed to the strategy, any other hand passes. Several seats may share one.
class PlayerTurnPlayProcessorSO : public engine::DataAsset {
public:
    // Invoked when the seat passes, before its turn-end channel is raised.
    engine::CallbackList<> onTurnPassed;

    void ProcessTurn(DominoesRuntimeSetSO* playerHand, SeatMemorySO* playerMemory, GameEventSO* onTurnEndEvent);
    // Whether some tile of the hand fits one of the ends.
    bool CheckForPlayableTurn(const DominoesRuntimeSetSO* playerHand) const;

    TurnPlayStrategySO* TurnPlayAlgorithm() const { return turnPlayAlgorithm; }
    // Lets a program choose the seat's player after loading (headless teams).
    void SetTurnPlayAlgorithm(TurnPlayStrategySO* strategy) { turnPlayAlgorithm = strategy; }
    const std::vector<TableSideEnumSO*>& TableSides() const { return tableSides; }

    static void Register(engine::TypeRegistry& registry);

private:
    // CheckForPlayableTurn's answer when an end takes more than its number
    // (the empty line's wildcards).
    bool SomeTileFitsEndByEnd(const DominoesRuntimeSetSO* playerHand) const;

    // The open ends.
    std::vector<TableSideEnumSO*> tableSides;
    TurnPlayStrategySO* turnPlayAlgorithm = nullptr;
};
