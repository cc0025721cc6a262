#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "settings/Localization.h"

// On its first frame, sets the text of the UI text element (UIText) on its
// own object to the manager's text for `key`. Set once; it does not follow a
// later change of table.
class LocalizedText : public engine::Component {
public:
    LocalizationManagerSO* localizationManager = nullptr;
    std::string key;

    // The text set on the first frame; empty before it.
    const std::string& ShownText() const { return shownText_; }

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;

private:
    std::string shownText_;
};
