#include "DeviceServices.h"

#include <memory>

#include "SettingsCommand.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/PersistentDataFolder.h"
#include "platform/engine/World.h"
#ifdef DOMINOES_HAS_SDL
#include "platform/sdl/SdlLocale.h"
#endif

std::string CheckDeviceOptions(const DeviceOptions& options) {
    if (!options.language.empty() && DeviceLanguage::FromLocaleName(options.language).empty())
        return "--lang: expected a language code such as es or pt_BR, found \"" + options.language + "\"";
    return "";
}

void InstallDeviceServices(engine::World& world, const DeviceOptions& options) {
    world.SetService(std::make_shared<PersistentDataFolder>(
        PersistentDataFolder{ResolveDataFolder(options.dataDirectory)}));
    std::vector<std::string> preferred;
#ifdef DOMINOES_HAS_SDL
    if (options.language.empty()) preferred = SdlPreferredLocales();
#endif
    world.SetService(std::make_shared<SystemLanguage>(SystemLanguage{DeviceLanguage::Detect(options.language, preferred)}));
}
