/*
 * Declares a component that gives the tiles of a hand their face pictures.
 */
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class DominoesRuntimeSetSO;

// Turns a hand's tiles face up.
class PlayerHandTilesRevealer : public engine::Component {
public:
    // A null hand is accepted and changes nothing.
    void ShowDominoesInHand(DominoesRuntimeSetSO* assignedHand);

    static void Register(engine::TypeRegistry& registry);
};
