#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "settings/Localization.h"

// On its first frame, sets the text of the UI text element (UIText) on its
// own object to the manager's text for `key`. While shown it does not follow
// a later change of table; shown again after one (a screen that lives on
// across rounds), it reads its text again, as one built anew would.
class LocalizedText : public engine::Component {
public:
    LocalizationManagerSO* localizationManager = nullptr;
    std::string key;

    // The text set on the first frame; empty before it.
    const std::string& ShownText() const { return shownText_; }
    // Reads the text for `key` and shows it, as on the first frame.
    void ShowText();
    // The text shown was read from the table now loaded.
    bool ReadFromCurrentTable() const {
        return read_ && localizationManager && localizationManager->TableVersion() == shownVersion_;
    }

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;
    void OnEnable() override;

private:
    std::string shownText_;
    bool read_ = false;
    uint64_t shownVersion_ = 0;  // the manager's table when the text was read
};
