#include "settings/Localization.h"

#include <nlohmann/json.hpp>

#include <set>

#include "game/GameTrace.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "settings/LocalizationTable.h"

void LocalizationManagerSO::SetLocalizedText(LocalizationDataSO* localizationData) {
    localizedText = {};
    for (const LocalizationItem& item : localizationData->items) localizedText.emplace(item.key, item.value);
    loadedLanguage_ = localizationData->language;
    isReady = true;
}

std::string LocalizationManagerSO::GetLocalizedValue(const std::string& key) const {
    const auto it = localizedText.find(key);
    return it != localizedText.end() ? it->second : missingTextString;
}

const LocalizationSet& LocalizationStartupManager::ChooseSet(const std::string& deviceLanguage) const {
    for (const LocalizationSet& set : localizationDataSets)
        if (set.languageIdentifier == deviceLanguage) return set;
    return defaultDataSet;
}

void LocalizationStartupManager::Awake() {
    engine::World& world = GetWorld();
    const SystemLanguage* system = world.Service<SystemLanguage>();
    const std::string device = system ? system->code : DeviceLanguage::Detect("", {});
    const LocalizationSet& chosen = ChooseSet(device);
    localizationManager->SetLocalizedText(chosen.localizedStrings);
    if (GameTrace* trace = world.Service<GameTrace>()) {
        trace->Write(
            nlohmann::ordered_json{{"event", "language"}, {"device", device}, {"table", chosen.localizedStrings->language}}
                .dump());
    }
}

void LocalizedText::Start() {
    shownText_ = localizationManager->GetLocalizedValue(key);
}

namespace {

// Empty and repeated keys of one table; `where` names the table in errors.
void CheckKeys(const LocalizationDataSO& data, const std::string& where, std::vector<engine::ConfigError>& errors) {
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

std::vector<engine::ConfigError> LoadLocalizationTables(engine::World& world,
                                                       const std::filesystem::path& configDirectory) {
    std::vector<engine::ConfigError> errors;
    for (const auto& asset : world.Assets()) {
        auto* data = dynamic_cast<LocalizationDataSO*>(asset.get());
        if (data == nullptr) continue;
        if (data->tableFile.empty()) {
            CheckKeys(*data, "localization table asset \"" + data->Id() + "\"", errors);
            continue;
        }
        if (!data->items.empty()) {
            errors.push_back({"localization table asset \"" + data->Id() + "\"", "/items",
                              "expected either items or a tableFile, found both"});
            continue;
        }
        // The file reader reports empty and repeated keys itself, under the file's name.
        LocalizationTable::ParseResult read = LocalizationTable::ReadFile(configDirectory / data->tableFile);
        errors.insert(errors.end(), read.errors.begin(), read.errors.end());
        if (!read.table) continue;
        data->language = read.table->language;
        for (auto& [key, text] : read.table->texts) data->items.push_back({key, text});
    }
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
        .Field("tableFile", &LocalizationDataSO::tableFile)
        .Field("language", &LocalizationDataSO::language);
}

void LocalizationSet::Register(engine::TypeRegistry& registry) {
    registry.Record<LocalizationSet>("LocalizationSet")
        .Field("languageIdentifier", &LocalizationSet::languageIdentifier)
        .Field("localizedStrings", &LocalizationSet::localizedStrings);
}

void LocalizationManagerSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<LocalizationManagerSO>("LocalizationManagerSO")
        .Field("missingTextString", &LocalizationManagerSO::missingTextString)
        .Operation("SetLocalizedText", &LocalizationManagerSO::SetLocalizedText);
}

void LocalizationStartupManager::Register(engine::TypeRegistry& registry) {
    using Self = LocalizationStartupManager;
    registry.Component<Self>("LocalizationStartupManager")
        .Field("localizationManager", &Self::localizationManager)
        .Field("defaultDataSet", &Self::defaultDataSet)
        .Field("localizationDataSets", &Self::localizationDataSets);
}

void LocalizedText::Register(engine::TypeRegistry& registry) {
    registry.Component<LocalizedText>("LocalizedText")
        .Field("localizationManager", &LocalizedText::localizationManager)
        .Field("key", &LocalizedText::key);
}
