#include "game/MatchReviewText.h"

#include <cstdio>

#include "game/MatchReviewSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIText.h"
#include "settings/Localization.h"

namespace {

std::string Points(double points) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", points);
    return text;
}

}  // namespace

std::string MatchReviewText::Localized(const std::string& key) const {
    if (!localizationManager) return key;
    const std::string text = localizationManager->GetLocalizedValue(key);
    return text == localizationManager->missingTextString ? key : text;
}

std::string MatchReviewText::Text() const {
    if (!matchReview) return "";
    switch (matchReview->Poll()) {
        case MatchReviewSO::State::Idle: return "";
        case MatchReviewSO::State::Working: return part == "summary" ? Localized("review.working") : "";
        case MatchReviewSO::State::Failed: return part == "summary" ? Localized("review.failed") : "";
        case MatchReviewSO::State::Ready: break;
    }
    const MatchReview& review = matchReview->Review();
    if (part == "summary") {
        const ReviewSummary& s = review.match;
        std::string text = Localized("review.accuracy") + ": " + std::to_string(static_cast<int>(s.accuracy + 0.5)) +
                           "%\n" + Localized("review.given") + ": " + Points(s.given);
        if (!s.costliest.empty()) {
            text += "\n" + Localized("review.costliest") + ":";
            for (size_t i = 0; i < s.costliest.size(); ++i) {
                const JudgedDecision& d = review.decisions[static_cast<size_t>(s.costliest[i])];
                text += (i ? ", #" : " #") + std::to_string(d.index + 1) + " (" + Points(d.loss) + ")";
            }
        }
        return text;
    }
    if (review.decisions.empty()) return Localized("review.none");
    const int current = matchReview->Current();
    const JudgedDecision& d = review.decisions[static_cast<size_t>(current)];
    return "#" + std::to_string(current + 1) + " / " + std::to_string(review.decisions.size()) + "   " +
           Localized("review.round") + " " + std::to_string(d.round) + ", " + Localized("review.turn") + " " +
           std::to_string(d.turn) + "\n" + Localized("review.played") + ": " + d.tile + " (" + Localized("review.end") +
           " " + std::to_string(d.end) + ")\n" + Localized("review.best") + ": " + d.bestTile + " (" +
           Localized("review.end") + " " + std::to_string(d.bestEnd) + ")\n" + Localized("review.given") + ": " +
           Points(d.loss) + " - " + Localized("mark." + d.mark);
}

void MatchReviewText::Update() {
    if (auto* text = Owner().GetComponent<engine::UIText>()) {
        std::string shown = Text();
        if (text->GetText() != shown) text->SetText(std::move(shown));
    }
}

void MatchReviewText::Register(engine::TypeRegistry& registry) {
    using Self = MatchReviewText;
    registry.Component<Self>("MatchReviewText")
        .Field("matchReview", &Self::matchReview)
        .Field("localizationManager", &Self::localizationManager)
        .Field("part", &Self::part);
}
