/*
 * Joins the localized texts, the version and the library list into one string and hands it to a
 * single text element. Start does the first write; OnEnable repeats it only when the table's
 * version number differs from the one noted at the last write.
 */
#include "ui/AboutPanelText.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIText.h"
#include "settings/Localization.h"

#ifndef DOMINOES_VERSION
#define DOMINOES_VERSION "unknown"
#endif

const char* AboutPanelText::GameVersion() { return DOMINOES_VERSION; }

void AboutPanelText::Start() { Write(); }

// Does nothing before the first write, so an enable that comes ahead of Start leaves the work to
// Start.
void AboutPanelText::OnEnable() {
    if (written_ && localizationManager && localizationManager->TableVersion() != writtenVersion_) Write();
}

void AboutPanelText::Write() {
    // Without a target written_ stays false, so later enables skip too.
    if (!targetText) return;
    written_ = true;
    if (localizationManager) writtenVersion_ = localizationManager->TableVersion();
    auto text = [this](const std::string& key) {
        // With no manager the key itself is shown.
        return localizationManager ? localizationManager->GetLocalizedValue(key) : key;
    };
    std::string all = text(introKey) + "\n\n" + text(versionKey) + " " + GameVersion() + "\n\n" + text(librariesKey);
    for (const std::string& library : libraries) all += "\n" + library;
    targetText->SetText(all);
}

void AboutPanelText::Register(engine::TypeRegistry& registry) {
    using Self = AboutPanelText;
    registry.Component<Self>("AboutPanelText")
        .Field("targetText", &Self::targetText)
        .Field("localizationManager", &Self::localizationManager)
        .Field("introKey", &Self::introKey)
        .Field("versionKey", &Self::versionKey)
        .Field("librariesKey", &Self::librariesKey)
        .Field("libraries", &Self::libraries);
}
