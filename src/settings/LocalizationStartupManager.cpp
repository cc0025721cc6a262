/*
 * Picks the text table for the device language when the component awakes and loads it into the
 * shared manager. The language code comes from the world's SystemLanguage service, or from
 * detection when there is none, and ChooseSet maps it to a table. The first load is also written
 * to the game trace if that service exists.
 */
#include "settings/LocalizationStartupManager.h"

#include <nlohmann/json.hpp>

#include "model/GameTrace.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

// Codes are compared exactly and the first match wins, so "es-MX" does not find a set for "es" and
// gets the default. The reference points into this component.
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
    // Returning here leaves the manager as it was, including a table loaded earlier.
    if (localizationManager == nullptr || chosen.localizedStrings == nullptr) {
        world.GetLog().Error("LocalizationStartupManager on \"" + Owner().Name() +
                             "\": no localizationManager or no table for the device language \"" + device + "\"");
        return;
    }
    // Has to be read before SetLocalizedText, which sets the ready flag.
    const bool firstLoad = !localizationManager->GetIsReady();
    localizationManager->SetLocalizedText(chosen.localizedStrings);
    // Traced once per run: the scene is loaded again for every round.
    GameTrace* trace = firstLoad ? world.Service<GameTrace>() : nullptr;
    if (trace != nullptr) {
        // ordered_json writes the fields in the order given here, where plain json would sort them
        // by name.
        trace->Write(nlohmann::ordered_json{
            {"event", "language"}, {"device", device}, {"table", chosen.localizedStrings->language}}
                         .dump());
    }
}

void LocalizationStartupManager::Register(engine::TypeRegistry& registry) {
    using Self = LocalizationStartupManager;
    registry.Component<Self>("LocalizationStartupManager")
        .Field("localizationManager", &Self::localizationManager)
        .Field("defaultDataSet", &Self::defaultDataSet)
        .Field("localizationDataSets", &Self::localizationDataSets);
}
