#include "DeviceServices.h"

#include <memory>

#include "SettingsCommand.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/PersistentDataFolder.h"
#include "platform/device/WebAddressOpener.h"
#include "platform/engine/World.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#ifdef DOMINOES_HAS_SDL
#include "platform/sdl/SdlAudio.h"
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

void InstallWindowServices(engine::World& world) {
#ifdef DOMINOES_HAS_SDL
    std::string why;
    if (std::shared_ptr<audio::AudioBackend> output = sdl::OpenSdlAudio(why)) {
        world.SetService<audio::AudioBackend>(output);
        for (const auto& asset : world.Assets())
            if (auto* clip = dynamic_cast<audio::AudioClip*>(asset.get())) clip->Pcm();
    } else {
        world.GetLog().Message("Playing without sound (" + why + ")");
    }
#endif
    ads::InstallHouseAds(world);
    // Only the window opens web pages (the About link); headless runs never do.
    engine::WebAddressOpener::Install(world, std::make_shared<engine::DesktopWebAddressOpener>());
}
