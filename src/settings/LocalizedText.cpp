/*
 * Shows the manager's text for a key in the owner's UIText, and remembers the table version it
 * read so that a later enable can tell whether the table has changed.
 */
#include "settings/LocalizedText.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIText.h"

void LocalizedText::Start() { ShowText(); }

void LocalizedText::OnEnable() {
    // read_ is false until ShowText has run with a manager, so an enable before that leaves the
    // first read to Start.
    if (read_ && localizationManager && localizationManager->TableVersion() != shownVersion_) ShowText();
}

void LocalizedText::ShowText() {
    if (localizationManager == nullptr) return;
    shownText_ = localizationManager->GetLocalizedValue(key);
    shownVersion_ = localizationManager->TableVersion();
    read_ = true;
    if (auto* text = Owner().GetComponent<engine::UIText>()) text->SetText(shownText_);
}

void LocalizedText::Register(engine::TypeRegistry& registry) {
    registry.Component<LocalizedText>("LocalizedText")
        .Field("localizationManager", &LocalizedText::localizationManager)
        .Field("key", &LocalizedText::key);
}
