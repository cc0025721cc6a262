/*
 * Writes one part of the match review as localized text and puts it on the object's UI text. Each
 * update asks Text() for the string, which first polls the review, then picks the writer for the
 * configured part. The writers read the review, its steps and the step shown afresh each time and
 * keep nothing themselves. An empty string means there is nothing to show, and also hides the
 * linked graphic.
 */
#include "game/MatchReviewText.h"

#include <array>
#include <cstdio>

#include "game/MatchReviewSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIText.h"
#include "settings/Localization.h"

#include <nlohmann/json.hpp>

namespace {

std::string Points(double points) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", points);
    return text;
}

// The share is already in percent; adding a half before cutting off the fraction rounds it, so
// 87.5 gives 88% and 87.4 gives 87%.
std::string Percent(double share) { return std::to_string(static_cast<int>(share + 0.5)) + "%"; }

struct PartName {
    const char* name;
    ReviewTextPart::Kind kind;
};
constexpr PartName kParts[] = {{"step", ReviewTextPart::Kind::Step},
                               {"decision", ReviewTextPart::Kind::Decision},
                               {"summary", ReviewTextPart::Kind::Summary},
                               {"costliest", ReviewTextPart::Kind::Costliest}};

}  // namespace

// Looks the name up at load and returns a setter that holds only the kind found, so the JSON need
// not outlive the load. A value that is no string and an unknown name end in the same error and a
// null setter.
engine::Setter ReviewTextPart::ParseFrom(const engine::Json& v, engine::LoadContext& c, const std::string& path) {
    if (v.is_string())
        for (const PartName& p : kParts)
            if (v.get_ref<const std::string&>() == p.name)
                return [kind = p.kind](void* field, engine::BuildContext&) {
                    static_cast<ReviewTextPart*>(field)->kind = kind;
                };
    // The names come from kParts, so a part added to that table is accepted and listed here
    // without further change.
    std::string expected = "one of";
    for (const PartName& p : kParts) expected += std::string(" \"") + p.name + "\"";
    c.Error(path, "expected " + expected + ", found " + engine::codec::Describe(v));
    return nullptr;
}

// Falls back to the key itself when there is no manager or when the manager answers with its
// missing-text string, so a label without a translation still shows which key it wants.
std::string MatchReviewText::Localized(const std::string& key) const {
    if (!localizationManager) return key;
    const std::string text = localizationManager->GetLocalizedValue(key);
    return text == localizationManager->missingTextString ? key : text;
}

std::string MatchReviewText::SeatName(int seat) const {
    // Indexed by seat, as seen from seat 0: 1 is to the right, 2 opposite, 3 to the left. Other
    // numbers give an empty name.
    static constexpr std::array<const char*, 4> kKeys{"seat.you", "seat.rightOpponent", "seat.partner",
                                                      "seat.leftOpponent"};
    return seat >= 0 && seat < 4 ? Localized(kKeys[static_cast<size_t>(seat)]) : "";
}

std::string MatchReviewText::TeamName(int team) const { return Localized(team == 0 ? "team.us" : "team.them"); }

std::string MatchReviewText::StepText(const ReviewStep& step) const {
    const std::string scores = TeamName(0) + " " + std::to_string(step.scores[0]) + "  ·  " + TeamName(1) + " " +
                               std::to_string(step.scores[1]);
    // A round's end has no move, so it returns early with the result and the scores.
    if (step.kind == ReviewStep::Kind::RoundEnd) {
        std::string result = Localized("review.roundEnd") + " " + std::to_string(step.round);
        // A team below 0 stands for a round that no team scored, and the points are then left out.
        if (step.team >= 0) result += ": " + TeamName(step.team) + " +" + std::to_string(step.points);
        if (step.what == "capicua") result += " (" + Localized("round.capicua") + ")";
        if (step.what == "locked") result += " (" + Localized("round.locked") + ")";
        return result + "\n" + scores;
    }
    const std::string move =
        step.kind == ReviewStep::Kind::Pass
            ? Localized("turn.pass")
            : step.tile.ToString() + " (" + Localized("review.end") + " " + std::to_string(step.end) + ")";
    return Localized("review.round") + " " + std::to_string(step.round) + ", " + Localized("review.turn") + " " +
           std::to_string(step.turn) + "  ·  " + SeatName(step.seat) + ": " + move + "\n" + scores;
}

std::string MatchReviewText::DecisionText() const {
    const MatchReview& review = matchReview->Review();
    // Tested before the current decision is looked up, so a group with nothing to judge says so at
    // every step instead of leaving the text blank.
    if (review.decisions.empty())
        return Localized(matchReview->Seats() == "human" ? "review.none" : "review.noneOthers");
    const int current = matchReview->Current();
    // The step shown holds no judged decision of the chosen group, as at a round's end; the empty
    // text also hides the linked graphic.
    if (current < 0) return "";
    const JudgedDecision& d = review.decisions[static_cast<size_t>(current)];
    // Decisions are counted from 1 on screen: index 2 of 12 is written "#3 / 12".
    std::string text = "#" + std::to_string(current + 1) + " / " + std::to_string(review.decisions.size()) + "  " +
                       SeatName(d.seat) + "  ·  " + Localized("mark." + d.mark) + "\n" + Localized("review.played") +
                       ": " + d.tile + " (" + Localized("review.end") + " " + std::to_string(d.end) + ")  ·  " +
                       Localized("review.best") + ": " + d.bestTile + " (" + Localized("review.end") + " " +
                       std::to_string(d.bestEnd) + ")\n" + Localized("review.given") + ": " + Points(d.loss) + "\n" +
                       Localized("review.expected") + ":";
    for (size_t i = 0; i < d.candidates.size(); ++i) {
        const CandidateValue& c = d.candidates[i];
        // The first candidate follows the colon after a space, the later ones after a comma.
        text += (i ? ",  " : " ") + c.tile + " (" + Localized("review.end") + " " + std::to_string(c.end) + ") " +
                Points(c.expected);
    }
    return text;
}

std::string MatchReviewText::SummaryText() const {
    const MatchReview& review = matchReview->Review();
    auto line = [this](const std::string& what, const ReviewSummary& s) {
        return what + "  ·  " + Localized("review.accuracy") + ": " + Percent(s.accuracy) + "  ·  " +
               Localized("review.given") + ": " + Points(s.given);
    };
    std::string text = line(Localized("review.match"), review.match);
    const std::vector<ReviewStep>& steps = matchReview->Steps();
    const int step = matchReview->Step();
    if (step >= 0 && step < static_cast<int>(steps.size())) {
        // Rounds are numbered from 1 but stored from 0, so round 2 reads rounds[1]. When the step
        // or the round has no entry, only the line for the whole match is shown.
        const int round = steps[static_cast<size_t>(step)].round;
        if (round >= 1 && round <= static_cast<int>(review.rounds.size()))
            text += "\n" + line(Localized("review.round") + " " + std::to_string(round),
                                review.rounds[static_cast<size_t>(round - 1)]);
    }
    return text;
}

std::string MatchReviewText::CostliestText() const {
    const MatchReview& review = matchReview->Review();
    const std::vector<int>& costliest = review.match.costliest;
    // A match with two entries in the list has none for rank 2; that label stays empty and its
    // graphic hidden.
    if (rank < 0 || rank >= static_cast<int>(costliest.size())) return "";
    // The list holds positions in the decisions, not decisions, so it must be read with the same
    // review's decisions.
    const JudgedDecision& d = review.decisions[static_cast<size_t>(costliest[static_cast<size_t>(rank)])];
    return "#" + std::to_string(d.index + 1) + "  -" + Points(d.loss);
}

std::string MatchReviewText::Text() const {
    if (!matchReview) return "";
    // Polling comes first because it takes in the results of finished threads; steps or verdicts
    // read before it could be a frame old.
    const MatchReviewSO::State state = matchReview->Poll();
    // The turn shown does not depend on whose decisions are judged: it stays
    // while another group's review is being made.
    if (part.kind == ReviewTextPart::Kind::Step) {
        const std::vector<ReviewStep>& steps = matchReview->Steps();
        const int step = matchReview->Step();
        // The step is checked against the list because the list stays empty until a review of the
        // match is done.
        return step >= 0 && step < static_cast<int>(steps.size()) ? StepText(steps[static_cast<size_t>(step)]) : "";
    }
    switch (state) {
        case MatchReviewSO::State::Idle: return "";
        case MatchReviewSO::State::Working:
            // Only the summary speaks of a review that is being made or has failed, so the message
            // does not appear in each of the other parts as well.
            return part.kind == ReviewTextPart::Kind::Summary ? Localized("review.working") : "";
        case MatchReviewSO::State::Failed:
            return part.kind == ReviewTextPart::Kind::Summary ? Localized("review.failed") : "";
        case MatchReviewSO::State::Ready: break;
    }
    switch (part.kind) {
        case ReviewTextPart::Kind::Summary: return SummaryText();
        case ReviewTextPart::Kind::Costliest: return CostliestText();
        case ReviewTextPart::Kind::Decision:
        // Step has returned above and Decision is handled after the switch; naming both lets a
        // compiler warn when a new kind is left out.
        case ReviewTextPart::Kind::Step: break;
    }
    return DecisionText();
}

void MatchReviewText::Update() {
    std::string shown = Text();
    // Must come before the string is moved into the UI text below. It also works on an object
    // without a UI text.
    if (hiddenWhenEmpty) hiddenWhenEmpty->SetAlpha(shown.empty() ? 0.0f : 1.0f);
    // The text is set only when it differs, so an unchanged review does not touch the UI text each
    // frame.
    if (auto* text = Owner().GetComponent<engine::UIText>())
        if (text->GetText() != shown) text->SetText(std::move(shown));
}

void MatchReviewText::Register(engine::TypeRegistry& registry) {
    using Self = MatchReviewText;
    // Only the review is required: without a localization manager the keys themselves are shown,
    // and without a graphic nothing is hidden.
    registry.Component<Self>("MatchReviewText")
        .Field("matchReview", &Self::matchReview)
        .Required()
        .Field("localizationManager", &Self::localizationManager)
        .Field("part", &Self::part)
        .Field("rank", &Self::rank, engine::Range{0, 2})
        .Field("hiddenWhenEmpty", &Self::hiddenWhenEmpty);
}
