#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class DominoesRuntimeSetSO;
class GameEventSO;
class PlayerTurnPlayProcessorSO;
class SeatMemorySO;
class TableCoverSO;

// One seat's turn: waits the configured delay after the turn start, then has
// the processor play or pass for the seat. With a table cover the delay stands
// still while a screen covers the table, so no turn is played behind it.
class PlayerTurnHandler : public engine::Component {
public:
    // Starts the wait and returns at once; each call waits on its own.
    void HandleTurn();

    static void Register(engine::TypeRegistry& registry);

private:
    // Named after its first use; the wait is delayTimeInSecondsBeforePlay.
    engine::Routine delayFor2Seconds();

    DominoesRuntimeSetSO* playerDominoHand = nullptr;
    // Passed through to the strategy; the human strategy ignores it.
    SeatMemorySO* playerMemory = nullptr;
    GameEventSO* onTurnEndEvent = nullptr;
    PlayerTurnPlayProcessorSO* playerTurnProcessor = nullptr;
    // Seconds of game time, read when the turn starts.
    FloatReference delayTimeInSecondsBeforePlay;
    // Optional: the delay runs on its clock instead of plain game time.
    TableCoverSO* tableCover = nullptr;
};
