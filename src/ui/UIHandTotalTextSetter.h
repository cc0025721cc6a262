#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"

namespace engine {
class UIText;
}
class DominoesRuntimeSetSO;

// The pip total of one hand: "+13", or "13" in a locked game, or nothing for
// an empty hand.
class UIHandTotalTextSetter : public engine::Component {
public:
    void SetHandScoreText();

    static void Register(engine::TypeRegistry& registry);

private:
    engine::UIText* targetText = nullptr;
    DominoesRuntimeSetSO* dominoesHandToShowScoreFor = nullptr;
    BoolReference gameIsLocked;
};
