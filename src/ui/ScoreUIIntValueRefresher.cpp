#include "ui/ScoreUIIntValueRefresher.h"

#include <string>

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIText.h"

void ScoreUIIntValueRefresher::Update() {
    if (scoreUpdatingEnabled) scoreText->SetText(std::to_string(scoreReference.Value()));
}

void ScoreUIIntValueRefresher::Register(engine::TypeRegistry& registry) {
    using Self = ScoreUIIntValueRefresher;
    void (Self::*setEnabled)(bool) = &Self::ScoreUpdatingEnabled;
    registry.Component<Self>("ScoreUIIntValueRefresher")
        .Field("scoreReference", &Self::scoreReference)
        .Field("scoreText", &Self::scoreText)
        .Field("scoreUpdatingEnabled", &Self::scoreUpdatingEnabled)
        .Operation("ScoreUpdatingEnabled", setEnabled);
}
