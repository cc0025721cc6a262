#pragma once

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class DominoesRuntimeSetSO;
class PlayerTurnPlayProcessorSO;

// Tells the scene whether a seat's hand can play on the open ends, for the
// colour of the seat's turn signal.
class TurnSignalColorChecker : public engine::Component {
public:
    DominoesRuntimeSetSO* playerHand = nullptr;
    // Its table sides are the ends tested.
    PlayerTurnPlayProcessorSO* turnPlayProcessor = nullptr;
    engine::CallbackList<> onTurnIsPlayable;
    engine::CallbackList<> onTurnIsNotPlayable;

    void CheckForPlayableTurn();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
};
