#pragma once

#include <filesystem>

namespace CLI {
class App;
}

// `dominoes wiring [--scene NAME]`: lists every connection of the loaded
// configuration, one "file path -> call [arg]" line each, for review.
struct WiringCommand {
    CLI::App* command = nullptr;
    std::string scene;  // only connections written inside this scene's files
};

void AddWiringCommand(CLI::App& app, WiringCommand& wiring);

// Prints the list; 2 when the configuration is broken (with its errors).
int RunWiringCommand(const WiringCommand& wiring, const std::filesystem::path& configDirectory);
