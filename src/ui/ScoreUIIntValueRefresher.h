#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"

namespace engine {
class UIText;
}

// Shows a score, rewritten every frame while updating is enabled.
class ScoreUIIntValueRefresher : public engine::Component {
public:
    bool scoreUpdatingEnabled = true;

    bool ScoreUpdatingEnabled() const { return scoreUpdatingEnabled; }
    void ScoreUpdatingEnabled(bool enabled) { scoreUpdatingEnabled = enabled; }

    static void Register(engine::TypeRegistry& registry);

protected:
    void Update() override;

private:
    IntReference scoreReference;
    engine::UIText* scoreText = nullptr;
};
