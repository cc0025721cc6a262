#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/FieldSetter.h"

namespace engine {
class TypeRegistry;
class UIGraphic;
}  // namespace engine
class LocalizationManagerSO;
class MatchReviewSO;
struct ReviewStep;

// Which part of the review a MatchReviewText shows, by the name the
// configuration gives it: "step", "decision", "summary" or "costliest"
// (checked at load).
struct ReviewTextPart {
    enum class Kind { Step, Decision, Summary, Costliest };
    Kind kind = Kind::Decision;
    static engine::Setter ParseFrom(const engine::Json& v, engine::LoadContext& c, const std::string& path);
};

// Shows a part of the match review on the UI text of its object, localized:
// "step" (the round and turn shown, who moved and what, the scores),
// "decision" (the verdict on the decision made at that step, when it is
// judged: the move, the best move, the expected points of each candidate,
// the points given away and the mark), "summary" (accuracy and points given
// away over the match and over the round shown) or "costliest" (the label of
// the match's costliest decision number `rank`, 0 to 2). While the review is
// being made the summary says so. Follows the review every frame while shown.
class MatchReviewText : public engine::Component {
public:
    MatchReviewSO* matchReview = nullptr;
    LocalizationManagerSO* localizationManager = nullptr;
    ReviewTextPart part;
    int rank = 0;
    // A graphic made invisible while the text is empty (and so untappable,
    // for a button with nothing to jump to); opaque otherwise.
    engine::UIGraphic* hiddenWhenEmpty = nullptr;

    std::string Text() const;

    static void Register(engine::TypeRegistry& registry);

protected:
    void Update() override;

private:
    std::string Localized(const std::string& key) const;
    std::string SeatName(int seat) const;
    std::string TeamName(int team) const;
    std::string StepText(const ReviewStep& step) const;
    std::string DecisionText() const;
    std::string SummaryText() const;
    std::string CostliestText() const;
};
