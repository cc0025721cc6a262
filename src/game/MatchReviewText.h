#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class LocalizationManagerSO;
class MatchReviewSO;

// Shows a part of the match review on the UI text of its object, localized:
// "decision" (the judged decision shown: its round and turn, the move, the
// best move, the points given away and the mark) or "summary" (accuracy,
// points given away, the three costliest decisions). While the review is
// being made it says so. Follows the review every frame while shown.
class MatchReviewText : public engine::Component {
public:
    MatchReviewSO* matchReview = nullptr;
    LocalizationManagerSO* localizationManager = nullptr;
    std::string part = "decision";

    std::string Text() const;

    static void Register(engine::TypeRegistry& registry);

protected:
    void Update() override;

private:
    std::string Localized(const std::string& key) const;
};
