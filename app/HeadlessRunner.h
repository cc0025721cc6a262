#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "DeviceServices.h"

struct HeadlessOptions {
    std::filesystem::path configDirectory;
    uint64_t seed = 1;
    int frames = -1;  // -1: until the run's goal is reached
    std::string tracePath;
    std::string startScene = "Game";
    float frameSeconds = 1.0f / 60.0f;
    DeviceOptions device;
};

// Plays the game with no window on the virtual clock; returns the exit status.
int RunHeadless(const HeadlessOptions& options);
