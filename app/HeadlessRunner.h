#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "DeviceServices.h"

namespace engine {
class World;
}

// Watches the frames of a run: the screenshot taker.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // Once the world exists, before the first scene is loaded.
    virtual void Attach(engine::World& /*world*/) {}
    // After each frame (1 for the first).
    virtual void EndFrame(engine::World& /*world*/, long /*frame*/) {}
    // After the last frame; a non-zero status ends the program with it.
    virtual int Finish(engine::World& /*world*/) { return 0; }
};

struct HeadlessOptions {
    std::filesystem::path configDirectory;
    uint64_t seed = 1;
    // The window: --seed was given, so the first match the player starts is
    // dealt from `seed` itself (otherwise from numbers drawn from it).
    bool seedGiven = false;
    long frames = -1;  // -1: until the run's goal is reached
    std::string tracePath;
    std::string scriptPath;  // seat 0's moves; empty: seat 0 plays as team A's computer player
    // Pointer events (HeadlessInput script) by which the human at seat 0
    // drags its tiles; empty: none.
    std::string pointerScriptPath;
    std::string until = "match";              // "match" or "round"
    std::optional<std::string> teamA, teamB;  // computer players by name; unset: the stored choices
    int target = 0;                           // the winning score; 0: the stored choice
    // Continue the match saved in the data folder instead of starting one.
    bool continueMatch = false;
    int botTimeoutMs = 1000;  // how long an outside player may think about a move
    float frameSeconds = 1.0f / 60.0f;
    bool verbose = false;  // the log's debug lines too
    DeviceOptions device;
    FrameDriver* driver = nullptr;  // null: nothing watches the frames
};

// Plays the game with no window on the virtual clock; returns the exit status:
// 0 played (to the end asked for, or for the --frames asked for), 1 the match
// or round did not finish although nothing bounded the run (stuck), or a
// program playing a seat could not be started or stopped playing, 2 bad
// configuration, options or script.
int RunHeadless(const HeadlessOptions& options);
