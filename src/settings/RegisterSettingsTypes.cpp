#include "settings/RegisterSettingsTypes.h"

#include "settings/Localization.h"
#include "settings/PlayerDataStorageSO.h"
#include "settings/ScreenVisibility.h"

void RegisterSettingsTypes(engine::TypeRegistry& registry) {
    PlayerDataStorageSO::Register(registry);
    LocalizationItem::Register(registry);
    LocalizationDataSO::Register(registry);
    LocalizationSet::Register(registry);
    LocalizationManagerSO::Register(registry);
    LocalizationStartupManager::Register(registry);
    LocalizedText::Register(registry);
    ScreenVisibility::Register(registry);
}
