/*
 * Checks the device options and installs the services that depend on them. CheckDeviceOptions
 * needs only the text, while CheckLanguageOption needs a world whose texts are loaded.
 * InstallDeviceServices serves headless runs too; InstallWindowServices adds what only a window
 * uses.
 */
#include "DeviceServices.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "SettingsCommand.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/PersistentDataFolder.h"
#include "platform/device/WebAddressOpener.h"
#include "platform/engine/World.h"
#include "settings/Localization.h"
#ifdef DOMINOES_HAS_SDL
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlLocale.h"
#endif

std::string CheckDeviceOptions(const DeviceOptions& options) {
    if (!options.language.empty() && DeviceLanguage::FromLocaleName(options.language).empty())
        return "--lang: expected a language code such as es or pt_BR, found \"" + options.language + "\"";
    return "";
}

std::string CheckLanguageOption(const engine::World& world, const DeviceOptions& options) {
    if (options.language.empty()) return "";
    const std::vector<std::string> languages = LocalizationLanguages(world);
    // The code derived from the locale name is compared, not the text as typed; the message below
    // still quotes what was typed.
    const std::string code = DeviceLanguage::FromLocaleName(options.language);
    if (std::find(languages.begin(), languages.end(), code) != languages.end()) return "";
    std::string list;
    for (const std::string& l : languages) list += (list.empty() ? "" : ", ") + l;
    return "--lang: the game has no texts in \"" + options.language + "\"; the languages are " + list;
}

void InstallDeviceServices(engine::World& world, const DeviceOptions& options) {
    world.SetService(
        std::make_shared<PersistentDataFolder>(PersistentDataFolder{ResolveDataFolder(options.dataDirectory)}));
    std::vector<std::string> preferred;
#ifdef DOMINOES_HAS_SDL
    // The system is asked only when no language was given. In a build without SDL the list stays
    // empty and Detect works without it.
    if (options.language.empty()) preferred = SdlPreferredLocales();
#endif
    world.SetService(
        std::make_shared<SystemLanguage>(SystemLanguage{DeviceLanguage::Detect(options.language, preferred)}));
}

void InstallWindowServices(engine::World& world) {
#ifdef DOMINOES_HAS_SDL
    std::string why;
    // Missing sound does not stop the game: the reason goes to the log and the remaining services
    // are still installed.
    if (!sdl::InstallSdlAudio(world, why)) world.GetLog().Message("Playing without sound (" + why + ")");
#endif
    ads::InstallHouseAds(world);
    // Only the window opens web pages (the About link); headless runs never do.
    engine::WebAddressOpener::Install(world, std::make_shared<engine::DesktopWebAddressOpener>());
}
