#include "flow/PlayerTurnPlayProcessorSO.h"

#include <cstdint>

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
    // Once the line has a tile every end shows a pip number, and a tile fits
    // an end exactly when it carries that number: a bit set of the ends'
    // numbers answers for all ends with one read of each tile.
    uint64_t endNumbers = 0;
    for (const TableSideEnumSO* side : tableSides) {
        const int number = side->tableSideValue.Value();
        if (number < 0 || number > 63) return SomeTileFitsEndByEnd(playerHand);
        endNumbers |= uint64_t{1} << number;
    }
    const auto carries = [endNumbers](int number) {
        return number >= 0 && number <= 63 && (endNumbers >> number & 1) != 0;
    };
    for (const DominoTileValues* tile : playerHand->items)
        if (carries(tile_numbers::First(tile)) || carries(tile_numbers::Second(tile))) return true;
    return false;
}

bool PlayerTurnPlayProcessorSO::SomeTileFitsEndByEnd(const DominoesRuntimeSetSO* playerHand) const {
    // The general question, wildcard ends included.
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
