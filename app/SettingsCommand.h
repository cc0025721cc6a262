#pragma once

#include <filesystem>
#include <string>

// `dominoes settings [--data-dir DIR] show|set NAME true|false`: prints or
// changes the player's stored settings the way the game reads and saves them.
struct SettingsCommand {
    bool change = false;  // "set NAME VALUE"; else "show"
    std::string dataDirectory;
    std::string name;
    std::string value;
};

// The names `set` takes, for the help.
std::string SettingNames();

// Runs the parsed subcommand; returns the exit status (2 for bad names or
// values and a broken configuration, 1 when the file cannot be read or written).
int RunSettingsCommand(const SettingsCommand& settings, const std::filesystem::path& configDirectory);

// The folder the game keeps its files in: `dataDirectoryOption` when given,
// else the XDG data folder of the game (which is also the window library's
// preference folder for it).
std::string ResolveDataFolder(const std::string& dataDirectoryOption);
