/*
 * Writes a hand's pip total into a text on request; nothing here watches the hand or the lock
 * flag, so a change in either shows only after another call.
 */
#include "ui/UIHandTotalTextSetter.h"

#include <string>

#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIText.h"

void UIHandTotalTextSetter::SetHandScoreText() {
    // Tests the number of tiles, not the total, so a hand whose total is 0 still shows a number.
    if (dominoesHandToShowScoreFor->ItemsCount() == 0) {
        targetText->SetText("");
        return;
    }
    std::string total = std::to_string(dominoesHandToShowScoreFor->GetCurrentSetTotalScore());
    targetText->SetText(gameIsLocked.Value() ? total : "+" + total);
}

void UIHandTotalTextSetter::Register(engine::TypeRegistry& registry) {
    using Self = UIHandTotalTextSetter;
    registry.Component<Self>("UIHandTotalTextSetter")
        .Field("targetText", &Self::targetText)
        .Required()
        .Field("dominoesHandToShowScoreFor", &Self::dominoesHandToShowScoreFor)
        .Required()
        .Field("gameIsLocked", &Self::gameIsLocked)
        .Operation("SetHandScoreText", &Self::SetHandScoreText);
}
