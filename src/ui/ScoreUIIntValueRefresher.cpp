/*
 * Copies an integer value into a text, checking every frame but writing only on a difference.
 */
#include "ui/ScoreUIIntValueRefresher.h"

#include <string>

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIText.h"

void ScoreUIIntValueRefresher::Update() {
    if (!scoreUpdatingEnabled || !scoreText) return;
    const int score = scoreReference.Value();
    // Comparing the text as well means that a text overwritten by other code is put right on the
    // next enabled frame.
    if (written_ && written_->score == score && scoreText->GetText() == written_->text) return;
    written_ = Written{score, std::to_string(score)};
    scoreText->SetText(written_->text);
}

void ScoreUIIntValueRefresher::Register(engine::TypeRegistry& registry) {
    using Self = ScoreUIIntValueRefresher;
    // The name is overloaded as getter and setter; the typed pointer picks the setter.
    void (Self::*setEnabled)(bool) = &Self::ScoreUpdatingEnabled;
    registry.Component<Self>("ScoreUIIntValueRefresher")
        .Field("scoreReference", &Self::scoreReference)
        .Field("scoreText", &Self::scoreText)
        .Field("scoreUpdatingEnabled", &Self::scoreUpdatingEnabled)
        .Operation("ScoreUpdatingEnabled", setEnabled);
}
