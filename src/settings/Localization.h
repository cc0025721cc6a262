#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/ConfigLoader.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
class World;
}  // namespace engine

// Localized texts: one table of texts per language, the shared table that the
// scene's start loads for the device language, and the texts that show it.

// One text of a table.
struct LocalizationItem {
    std::string key;
    std::string value;  // the text in the table's language
    static void Register(engine::TypeRegistry& registry);
};

// The texts of one language. Each table file localization/<code>.json of the
// configuration folder becomes one of these, with the id "texts_<code>"
// (LocalizationTableDocument); tests may also write items inline. Keys are
// non-empty and unique within a table; anything else is a configuration error.
class LocalizationDataSO : public engine::DataAsset {
public:
    std::vector<LocalizationItem> items;
    std::string language;  // the table's language name, e.g. "Spanish"
    static void Register(engine::TypeRegistry& registry);
};

// A supported language and its table.
struct LocalizationSet {
    // A device language code as DeviceLanguage reports it: "es", "pt", ...
    std::string languageIdentifier;
    LocalizationDataSO* localizedStrings = nullptr;
    static void Register(engine::TypeRegistry& registry);
};

// The loaded table, shared by every scene.
class LocalizationManagerSO : public engine::DataAsset {
public:
    std::unordered_map<std::string, std::string> localizedText;
    bool isReady = false;
    std::string missingTextString = "Localized text not found";

    // Replaces the loaded table with the given one and marks the manager ready.
    void SetLocalizedText(LocalizationDataSO* localizationData);
    // The text for `key` (exact, case-sensitive), or missingTextString; the
    // reference holds until the table or missingTextString changes.
    const std::string& GetLocalizedValue(const std::string& key) const;
    // Changes whenever the table does: a text worked out from the table can
    // be kept until then.
    uint64_t TableVersion() const { return tableVersion_; }
    bool GetIsReady() const { return isReady; }
    // The language name of the table loaded last; empty before any.
    const std::string& LoadedLanguage() const { return loadedLanguage_; }

    static void Register(engine::TypeRegistry& registry);

private:
    std::string loadedLanguage_;
    const LocalizationDataSO* loadedTable_ = nullptr;
    uint64_t tableVersion_ = 0;
};

// The world document that makes a table file a LocalizationDataSO asset
// "texts_<file name without .json>", reported under the file's own name.
// Null with `errors` filled when the file is not a valid table.
std::optional<engine::ConfigDocument> LocalizationTableDocument(const std::filesystem::path& tableFile,
                                                                std::vector<engine::ConfigError>& errors);

// The language codes the world has text tables for: the <code> of every
// LocalizationDataSO asset "texts_<code>", sorted.
std::vector<std::string> LocalizationLanguages(const engine::World& world);

// Empty and repeated keys in the world's LocalizationDataSO assets.
std::vector<engine::ConfigError> CheckLocalizationTables(const engine::World& world);
