#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ArenaCommand.h"
#include "HeadlessRunner.h"
#include "ReviewCommand.h"
#include "SettingsCommand.h"
#include "StatsCommand.h"
#include "WiringCommand.h"

// What the command line asks for: the game (in a window, or headless) with
// its options, or one of the tools with its own.
struct CommandLine {
    enum class Command { Game, Settings, Arena, Wiring, Stats, Review };
    Command command = Command::Game;

    HeadlessOptions headless;
    bool runHeadless = false;
    bool seedGiven = false;       // --seed was given (the window deals anew otherwise)
    std::string configDirectory;  // empty: the game's own
    std::string screenshot;
    std::vector<long> screenshotFrames;
    int width = 540, height = 960;  // the window in points, or the headless screen in pixels

    SettingsCommand settings;
    ArenaCommand arena;
    WiringCommand wiring;
    StatsCommand stats;
    ReviewCommand review;
};

// Reads the arguments into `line`. Nothing when the program goes on; else the
// exit status once the answer is printed: 0 after --help or --version, 2 for
// a bad command line (the message and the help on the standard error).
std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& line);
