#pragma once

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

// `dominoes settings [--data-dir DIR] show|set NAME true|false`: prints or
// changes the player's stored settings the way the game reads and saves them.
struct SettingsCommand {
    CLI::App* command = nullptr;  // the "settings" subcommand
    CLI::App* show = nullptr;
    CLI::App* set = nullptr;
    std::string dataDirectory;
    std::string name;
    std::string value;
};

// Adds the subcommand to the program's options; the fields are filled by parsing.
void AddSettingsCommand(CLI::App& app, SettingsCommand& settings);

// Runs the parsed subcommand; returns the exit status (2 for bad names or
// values and a broken configuration, 1 when the file cannot be read or written).
int RunSettingsCommand(const SettingsCommand& settings, const std::filesystem::path& configDirectory);

// The folder the game keeps its files in: `dataDirectoryOption` when given,
// else the XDG data folder of the game (which is also the window library's
// preference folder for it).
std::string ResolveDataFolder(const std::string& dataDirectoryOption);
