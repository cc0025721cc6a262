#include "settings/RegisterSettingsTypes.h"


void RegisterSettingsTypes(engine::TypeRegistry& registry) {
    (void)registry;
}
