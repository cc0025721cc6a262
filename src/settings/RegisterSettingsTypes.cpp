/*
 * Passes one registry to the Register function of each settings type, so that a caller needs a
 * single call for the whole folder.
 */
#include "settings/RegisterSettingsTypes.h"

#include "settings/LocalizationStartupManager.h"
#include "settings/LocalizedText.h"
#include "settings/PlayerDataStorageSO.h"
#include "settings/ScreenVisibility.h"
#include "settings/SoundManagerConfigurer.h"
#include "settings/SoundMuteOptionsIconsUpdater.h"
#include "settings/SoundPlayManager.h"

// Each type describes its own fields and operations; this list only decides which types are
// included. A new settings type needs both its header above and a line here.
void RegisterSettingsTypes(engine::TypeRegistry& registry) {
    PlayerDataStorageSO::Register(registry);
    LocalizationItem::Register(registry);
    LocalizationDataSO::Register(registry);
    LocalizationSet::Register(registry);
    LocalizationManagerSO::Register(registry);
    LocalizationStartupManager::Register(registry);
    LocalizedText::Register(registry);
    ScreenVisibility::Register(registry);
    SoundPlayManager::Register(registry);
    SoundManagerConfigurer::Register(registry);
    SoundMuteOptionsIconsUpdater::Register(registry);
}
