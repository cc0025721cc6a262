#include "game/MatchSeedText.h"

#include "game/MatchJournalSO.h"
#include "game/MatchReviewSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIText.h"
#include "settings/Localization.h"

std::string MatchSeedText::Text() const {
    if (matchJournal == nullptr && matchReview == nullptr) return "";
    std::string label = key;
    if (localizationManager) {
        const std::string localized = localizationManager->GetLocalizedValue(key);
        if (localized != localizationManager->missingTextString) label = localized;
    }
    const uint64_t seed = matchReview ? matchReview->Match().seed : matchJournal->Journal().seed;
    return label + ": " + std::to_string(seed);
}

void MatchSeedText::Update() {
    if (auto* text = Owner().GetComponent<engine::UIText>()) {
        std::string shown = Text();
        if (text->GetText() != shown) text->SetText(std::move(shown));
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
