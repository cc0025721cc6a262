#pragma once

#include <filesystem>
#include <string>

// `dominoes wiring [--scene NAME] [--from ID] [--to ID] [--channel NAME]`:
// the map of the configuration's connections, one "source -> @channel ->
// target" line each with where it is written, for review.
struct WiringCommand {
    std::string scene;  // only connections written inside this scene's files
    std::string from;
    std::string to;
    std::string channel;
};

// Prints the map; 2 when the configuration is broken (with its errors).
int RunWiringCommand(const WiringCommand& wiring, const std::filesystem::path& configDirectory);
