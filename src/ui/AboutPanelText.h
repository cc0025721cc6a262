#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
class UIText;
}  // namespace engine
class LocalizationManagerSO;

// The About panel's text, written on its first frame: what the game is, its
// version, and the libraries it is built with, each with its licence. Shown
// again after the texts' table changed (the panel lives on across rounds),
// it writes them again in the new table's language.
class AboutPanelText : public engine::Component {
public:
    engine::UIText* targetText = nullptr;
    LocalizationManagerSO* localizationManager = nullptr;
    std::string introKey;                // what the game is
    std::string versionKey;              // the word before the version number
    std::string librariesKey;            // the heading of the list
    std::vector<std::string> libraries;  // "name: licence", one a line

    // The version this build carries.
    static const char* GameVersion();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Write();

    bool written_ = false;
    uint64_t writtenVersion_ = 0;  // the texts' table when written
};
