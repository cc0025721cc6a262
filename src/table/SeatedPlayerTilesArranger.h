#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class SceneObject;
class TypeRegistry;
}  // namespace engine
class DominoesRuntimeSetSO;

// Lays out a seat's hand in one row spreading from the middle: with spacing
// w the tiles go to 0, -w, +w, -2w, +2w, ... along the holder's x, in set
// order. Tiles become children of the holder and keep their own local
// rotation and scale, so they turn with the seat. With layOutInHandOrder the
// row runs left to right in set order, centred, so that a play closes its gap
// and the other tiles keep their order.
class SeatedPlayerTilesArranger : public engine::Component {
public:
    engine::SceneObject* targetDominoesHolder = nullptr;
    DominoesRuntimeSetSO* assignedHandSet = nullptr;
    FloatReference tilesWidth;
    bool layOutInHandOrder = false;
    engine::CallbackList<> onDominoTilesFinishedBeingArranged;

    void OrganizeDominoTilesInHand();

    static void Register(engine::TypeRegistry& registry);
};
