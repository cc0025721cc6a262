#include "flow/PlayerTurnPlayProcessorSO.h"

#include "flow/DecisionClock.h"
#include "flow/TurnPlayStrategySO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void PlayerTurnPlayProcessorSO::ProcessTurn(DominoesRuntimeSetSO* playerHand, SeatMemorySO* playerMemory,
                                            GameEventSO* onTurnEndEvent) {
    if (CheckForPlayableTurn(playerHand)) {
        if (DecisionClock* clock = GetWorld().Service<DecisionClock>()) clock->Begin(this);
        turnPlayAlgorithm->handleTurnPlay(playerHand, playerMemory, onTurnEndEvent);
        return;
    }
    onTurnPassed.Invoke();
    onTurnEndEvent->Raise();
}

bool PlayerTurnPlayProcessorSO::CheckForPlayableTurn(const DominoesRuntimeSetSO* playerHand) const {
    for (const TableSideEnumSO* side : tableSides) {
        const int number = side->tableSideValue.Value();
        for (const DominoTileValues* tile : playerHand->items)
            if (tile_numbers::HasValue(tile, number)) return true;
    }
    return false;
}

void PlayerTurnPlayProcessorSO::Register(engine::TypeRegistry& registry) {
    using Self = PlayerTurnPlayProcessorSO;
    registry.Asset<Self>("PlayerTurnPlayProcessorSO")
        .Field("tableSides", &Self::tableSides)
        .Field("turnPlayAlgorithm", &Self::turnPlayAlgorithm)
        .Event("onTurnPassed", &Self::onTurnPassed)
        .Operation("SetTurnPlayAlgorithm", &Self::SetTurnPlayAlgorithm);
}
