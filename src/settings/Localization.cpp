/*
 * Turns table files into configuration documents, checks the resulting assets, and holds the texts
 * of the chosen language for lookup by key. LocalizationTableDocument gives each table an id with
 * a fixed prefix, and LocalizationLanguages later reads the language codes back from those ids. At
 * run time SetLocalizedText copies one table into a hash map, and GetLocalizedValue answers from
 * that map. The version counter rises with each copy, which tells holders of derived texts to work
 * them out again.
 */
#include "settings/Localization.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "settings/LocalizationTable.h"

void LocalizationManagerSO::SetLocalizedText(LocalizationDataSO* localizationData) {
    // Every round reloads the scene, and with it the same table: keep it.
    if (isReady && localizationData && localizationData == loadedTable_ &&
        localizedText.size() == localizationData->items.size())
        return;
    loadedTable_ = localizationData;
    localizedText = {};
    // emplace keeps the first value when a key is repeated.
    for (const LocalizationItem& item : localizationData->items) localizedText.emplace(item.key, item.value);
    loadedLanguage_ = localizationData->language;
    isReady = true;
    // The early return above does not reach this, so texts kept by version stay valid when the
    // same table is set again.
    ++tableVersion_;
}

const std::string& LocalizationManagerSO::GetLocalizedValue(const std::string& key) const {
    const auto it = localizedText.find(key);
    // A key whose text is empty still counts as found and gives the empty text.
    return it != localizedText.end() ? it->second : missingTextString;
}

namespace {

// Empty and repeated keys of one table; `where` names the table in errors.
void CheckKeys(const LocalizationDataSO& data, const std::string& where, std::vector<engine::ConfigError>& errors) {
    // Each repeat after the first is reported at its own index: keys a, b, a give one error at
    // /items/2/key. Empty keys never enter `seen`, so they are reported as empty and not as
    // repeated.
    std::set<std::string> seen;
    for (size_t i = 0; i < data.items.size(); ++i) {
        const std::string& key = data.items[i].key;
        const std::string path = "/items/" + std::to_string(i) + "/key";
        if (key.empty())
            errors.push_back({where, path, "expected a non-empty key"});
        else if (!seen.insert(key).second)
            errors.push_back({where, path, "the key \"" + key + "\" appears twice in the table"});
    }
}

}  // namespace

std::optional<engine::ConfigDocument> LocalizationTableDocument(const std::filesystem::path& tableFile,
                                                                std::vector<engine::ConfigError>& errors) {
    LocalizationTable::ParseResult read = LocalizationTable::ReadFile(tableFile);
    // Added to what the caller has already collected, so several files can share one error list.
    errors.insert(errors.end(), read.errors.begin(), read.errors.end());
    if (!read.table) return std::nullopt;
    nlohmann::json items = nlohmann::json::array();
    // A braced list of pairs that each start with a string becomes a JSON object, so each item has
    // the fields LocalizationItem registers.
    for (const auto& [key, text] : read.table->texts) items.push_back({{"key", key}, {"value", text}});
    // The file es.json gets the id "texts_es". The field names must match those registered for
    // LocalizationDataSO.
    const nlohmann::json asset = {{"id", "texts_" + tableFile.stem().string()},
                                  {"type", "LocalizationDataSO"},
                                  {"language", read.table->language},
                                  {"items", std::move(items)}};
    const nlohmann::json document = {{"format", 1}, {"assets", nlohmann::json::array({asset})}};
    return engine::ConfigDocument{tableFile.string(), document.dump()};
}

std::vector<std::string> LocalizationLanguages(const engine::World& world) {
    // Must stay the same as the prefix in LocalizationTableDocument, or no language from a table
    // file would be listed.
    constexpr std::string_view kPrefix = "texts_";
    std::vector<std::string> codes;
    // Both the type and the prefix have to match, so a table asset with another kind of id is left
    // out.
    for (const auto& asset : world.Assets())
        if (dynamic_cast<const LocalizationDataSO*>(asset.get()) && asset->Id().starts_with(kPrefix))
            codes.push_back(asset->Id().substr(kPrefix.size()));
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::vector<engine::ConfigError> CheckLocalizationTables(const engine::World& world) {
    std::vector<engine::ConfigError> errors;
    // Each table is checked on its own, so the same key in two languages is no error.
    for (const auto& asset : world.Assets())
        if (const auto* data = dynamic_cast<const LocalizationDataSO*>(asset.get()))
            CheckKeys(*data, "localization table asset \"" + data->Id() + "\"", errors);
    return errors;
}

void LocalizationItem::Register(engine::TypeRegistry& registry) {
    registry.Record<LocalizationItem>("LocalizationItem")
        .Field("key", &LocalizationItem::key)
        .Field("value", &LocalizationItem::value);
}

void LocalizationDataSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<LocalizationDataSO>("LocalizationDataSO")
        .Field("items", &LocalizationDataSO::items)
        .Field("language", &LocalizationDataSO::language);
}

void LocalizationSet::Register(engine::TypeRegistry& registry) {
    registry.Record<LocalizationSet>("LocalizationSet")
        .Field("languageIdentifier", &LocalizationSet::languageIdentifier)
        .Field("localizedStrings", &LocalizationSet::localizedStrings);
}

// The loaded texts and the ready flag are not registered as fields; SetLocalizedText fills them.
void LocalizationManagerSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<LocalizationManagerSO>("LocalizationManagerSO")
        .Field("missingTextString", &LocalizationManagerSO::missingTextString)
        .Operation("SetLocalizedText", &LocalizationManagerSO::SetLocalizedText);
}
