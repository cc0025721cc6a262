#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "settings/Localization.h"

// When created, loads the table of the device's language into the manager,
// or the default one when no set matches. The first matching set wins.
// The first load of a run writes {"event":"language","device":...,"table":...}
// to the game trace.
class LocalizationStartupManager : public engine::Component {
public:
    LocalizationManagerSO* localizationManager = nullptr;
    LocalizationSet defaultDataSet;
    std::vector<LocalizationSet> localizationDataSets;

    // The set chosen for a device language code.
    const LocalizationSet& ChooseSet(const std::string& deviceLanguage) const;

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
};
