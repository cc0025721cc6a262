/*
 * Answers on request whether a hand has a play, by invoking one of two events. The test itself is
 * left to turnPlayProcessor. Nothing is polled or remembered, so CheckForPlayableTurn has to be
 * called again when the hand or the ends change.
 */
#include "input/TurnSignalColorChecker.h"

#include "flow/PlayerTurnPlayProcessorSO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void TurnSignalColorChecker::Awake() {
    const char* missing = !playerHand ? "playerHand" : !turnPlayProcessor ? "turnPlayProcessor" : nullptr;
    if (missing)
        GetWorld().GetLog().Error("TurnSignalColorChecker on \"" + Owner().Name() + "\" lacks " + missing +
                                  "; its turn signal always shows the seat as unable to play.");
}

// Each call invokes exactly one of the two lists. The chain of tests stops at a null reference
// before the processor is used, and that case counts as not playable.
void TurnSignalColorChecker::CheckForPlayableTurn() {
    if (playerHand && turnPlayProcessor && turnPlayProcessor->CheckForPlayableTurn(playerHand))
        onTurnIsPlayable.Invoke();
    else
        onTurnIsNotPlayable.Invoke();
}

void TurnSignalColorChecker::Register(engine::TypeRegistry& registry) {
    using Self = TurnSignalColorChecker;
    registry.Component<Self>("TurnSignalColorChecker")
        .Field("playerHand", &Self::playerHand)
        .Field("turnPlayProcessor", &Self::turnPlayProcessor)
        .Event("onTurnIsPlayable", &Self::onTurnIsPlayable)
        .Event("onTurnIsNotPlayable", &Self::onTurnIsNotPlayable)
        .Operation("CheckForPlayableTurn", &Self::CheckForPlayableTurn);
}
