/*
 * Turns a turn-start call into a delayed call of the processor, using a coroutine that HandleTurn
 * starts and does not wait for.
 */
#include "flow/PlayerTurnHandler.h"

#include "flow/PlayerTurnPlayProcessorSO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/SeatMemorySO.h"
#include "model/TableCoverSO.h"
#include "platform/engine/TypeRegistry.h"

// The routine's handle is not kept, so this class cannot stop a wait once begun, and two calls
// lead to two ProcessTurn calls.
void PlayerTurnHandler::HandleTurn() { StartRoutine(delayFor2Seconds()); }

engine::Routine PlayerTurnHandler::delayFor2Seconds() {
    // Read before the first suspension, that is within HandleTurn.
    const double delay = delayTimeInSecondsBeforePlay.Value();
    if (tableCover)
        co_await engine::WaitForClockSeconds{tableCover->Clock(), delay};
    else
        co_await engine::WaitForSeconds{delay};
    // Unlike the delay, the hand, memory and channel are read after the wait, so a change to these
    // fields in the meantime takes effect.
    playerTurnProcessor->ProcessTurn(playerDominoHand, playerMemory, onTurnEndEvent);
}

void PlayerTurnHandler::Register(engine::TypeRegistry& registry) {
    using Self = PlayerTurnHandler;
    registry.Component<Self>("PlayerTurnHandler")
        .Field("playerDominoHand", &Self::playerDominoHand)
        .Required()
        .Field("playerMemory", &Self::playerMemory)
        .Field("onTurnEndEvent", &Self::onTurnEndEvent)
        .Field("playerTurnProcessor", &Self::playerTurnProcessor)
        .Required()
        .Field("delayTimeInSecondsBeforePlay", &Self::delayTimeInSecondsBeforePlay)
        .Field("tableCover", &Self::tableCover)
        .Operation("HandleTurn", &Self::HandleTurn);
}
