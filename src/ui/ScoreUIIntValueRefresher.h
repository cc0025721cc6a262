#pragma once

#include <optional>
#include <string>

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"

namespace engine {
class UIText;
}

// Shows a score, kept up to date every frame while updating is enabled.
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
    // The score last written and its text: while the score is the same and
    // the text still reads it, there is nothing to write.
    struct Written {
        int score;
        std::string text;
    };
    std::optional<Written> written_;
};
