/*
 * Shows a label and the seed of a match, taken from the review when one is set and from the
 * journal otherwise. Each update gathers the present inputs and compares them with those stored
 * beside the last text, and the text is made again only when one of them differs.
 */
#include "game/MatchSeedText.h"

#include "game/MatchJournalSO.h"
#include "game/MatchReviewSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIText.h"
#include "settings/Localization.h"

namespace {
// One of the two must be set; both callers check this first. The review wins when both are.
uint64_t SeedOf(const MatchJournalSO* journal, const MatchReviewSO* review) {
    return review ? review->Match().seed : journal->Journal().seed;
}
}  // namespace

std::string MatchSeedText::Text() const {
    if (matchJournal == nullptr && matchReview == nullptr) return "";
    std::string label = key;
    // Without a manager or a translation the key itself stays as the label.
    if (localizationManager) {
        const std::string& localized = localizationManager->GetLocalizedValue(key);
        if (localized != localizationManager->missingTextString) label = localized;
    }
    return label + ": " + std::to_string(SeedOf(matchJournal, matchReview));
}

bool MatchSeedText::ShownIsCurrent(uint64_t seed) const {
    if (!shown_ || shown_->journal != matchJournal || shown_->review != matchReview || shown_->seed != seed ||
        shown_->key != key || shown_->manager != localizationManager)
        return false;
    // The table version and the missing text are read from the manager, so they count only when
    // there is one.
    return !localizationManager || (shown_->tableVersion == localizationManager->TableVersion() &&
                                    shown_->missingText == localizationManager->missingTextString);
}

const std::string& MatchSeedText::CurrentText() {
    // With neither source the seed is taken as 0 and Text() gives an empty string.
    const uint64_t seed = matchJournal || matchReview ? SeedOf(matchJournal, matchReview) : 0;
    if (!ShownIsCurrent(seed)) {
        // Everything Text() depends on is stored beside it. A new input must be added here and to
        // ShownIsCurrent, or the old text would stay on screen.
        Shown made;
        made.text = Text();
        made.journal = matchJournal;
        made.review = matchReview;
        made.seed = seed;
        made.key = key;
        made.manager = localizationManager;
        if (localizationManager) {
            made.tableVersion = localizationManager->TableVersion();
            made.missingText = localizationManager->missingTextString;
        }
        shown_ = std::move(made);
    }
    return shown_->text;
}

void MatchSeedText::Update() {
    if (auto* text = Owner().GetComponent<engine::UIText>()) {
        // The reference points into shown_ and holds until the text is next made again.
        const std::string& shown = CurrentText();
        if (text->GetText() != shown) text->SetText(shown);
    }
}

void MatchSeedText::Register(engine::TypeRegistry& registry) {
    using Self = MatchSeedText;
    registry.Component<Self>("MatchSeedText")
        .Field("matchJournal", &Self::matchJournal)
        .Field("matchReview", &Self::matchReview)
        .Field("localizationManager", &Self::localizationManager)
        .Field("key", &Self::key);
}
