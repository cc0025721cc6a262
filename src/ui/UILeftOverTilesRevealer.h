#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class SceneObject;
}
class DominoesRuntimeSetSO;
class DominoesSpritesContainerSO;

// Shows the tiles left in a hand at the round end as pictures in a row of
// seven slots (the children of one object), centred: 7 or 6 tiles start at
// slot 0, 5 or 4 at slot 1, 3 or 2 at slot 2, 1 at slot 3.
class UILeftOverTilesRevealer : public engine::Component {
public:
    BoolReference setHandTilesImagesAlphaToFullAfterSetting;
    engine::CallbackList<> onHandTilesImagesAllSet;

    // Slots outside the filled ones are left as they are.
    void RevealHand();

    static void Register(engine::TypeRegistry& registry);

private:
    engine::SceneObject* targetImageHoldingTransform = nullptr;
    DominoesRuntimeSetSO* handsetToReveal = nullptr;
    DominoesSpritesContainerSO* dominoesSpritesContainer = nullptr;
};
