#pragma once

#include <string>

namespace engine {
class World;
}

// What the program tells a world about the device: where the player's files
// live and which language the device speaks.
struct DeviceOptions {
    std::string dataDirectory;  // `--data-dir`; empty for the game's data folder
    std::string language;       // `--lang`; empty for the device's own
};

// Checks the options; returns an error message for a `--lang` value that
// names no language, else "".
std::string CheckDeviceOptions(const DeviceOptions& options);

// Checks that a `--lang` value names a language the world has texts in;
// returns an error message listing those languages, else "".
std::string CheckLanguageOption(const engine::World& world, const DeviceOptions& options);

// Sets the persistent data folder and system language services.
void InstallDeviceServices(engine::World& world, const DeviceOptions& options);

// For a game in a window: the sound output (silent, with a message, when the
// machine has none) with every clip synthesised now, and the house-advert SDK.
void InstallWindowServices(engine::World& world);
