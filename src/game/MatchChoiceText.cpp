/*
 * Looks up the stored value of one match choice every frame and writes its localized form to the
 * UI text beside it.
 */
#include "game/MatchChoiceText.h"

#include "game/MatchChoicesSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIText.h"
#include "settings/Localization.h"

std::string MatchChoiceText::Text() const {
    if (matchChoices == nullptr) return "";
    const std::string value = match_choices::ValueOf(matchChoices->Choices(), choice);
    if (choice == "target" || localizationManager == nullptr) return value;
    const std::string key = (choice == "pace" ? "pace." : "level.") + value;
    const std::string text = localizationManager->GetLocalizedValue(key);
    // The table answers an unknown key with missingTextString, in which case the plain value is
    // shown. A level called "easy", say, is looked up as "level.easy" and otherwise appears as
    // "easy".
    return text == localizationManager->missingTextString ? value : text;
}

void MatchChoiceText::Update() {
    if (auto* text = Owner().GetComponent<engine::UIText>()) {
        std::string shown = Text();
        // Polling picks up a changed choice without a subscription; the comparison keeps SetText
        // to real changes.
        if (text->GetText() != shown) text->SetText(std::move(shown));
    }
}

void MatchChoiceText::Register(engine::TypeRegistry& registry) {
    using Self = MatchChoiceText;
    registry.Component<Self>("MatchChoiceText")
        .Field("matchChoices", &Self::matchChoices)
        .Field("localizationManager", &Self::localizationManager)
        .Field("choice", &Self::choice);
}
