#include "settings/RegisterSettingsTypes.h"

#include "settings/PlayerDataStorageSO.h"

void RegisterSettingsTypes(engine::TypeRegistry& registry) {
    PlayerDataStorageSO::Register(registry);
}
