// The dominoes program: the game in a window, the same game headless, and
// its tools (arena, settings).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "HeadlessRunner.h"
#include "SettingsCommand.h"
#include "game/GameWorld.h"

int main(int argc, char** argv) {
    CLI::App app{"Partnership dominoes with the double-six set: you and your partner against two computer players."};
    app.set_help_flag("-h,--help", "Show this help and exit");

    HeadlessOptions headless;
    bool runHeadless = false;
    std::string configDir;
    app.add_flag("--headless", runHeadless, "Play with no window on a virtual clock");
    app.add_option("--config", configDir, "Configuration folder (default: the game's config/)");
    app.add_option("--seed", headless.seed, "Seed of the random numbers, to replay a game exactly");
    app.add_option("--frames", headless.frames, "Headless: stop after this many frames");
    app.add_option("--trace", headless.tracePath, "Headless: write one JSON object per game event to FILE");
    app.add_option("--script", headless.scriptPath,
                   "Headless: seat 0's moves from FILE, one \"TILE END\" a line (\"6-4 1\")");
    app.add_option("--until", headless.until, "Headless: play the whole \"match\" (default) or one \"round\"")
        ->check(CLI::IsMember({"match", "round"}));
    app.add_option("--team-a", headless.teamA, "Computer player of team A (seats 0 and 2), e.g. hard");
    app.add_option("--team-b", headless.teamB, "Computer player of team B (seats 1 and 3)");
    app.add_option("--data-dir", headless.device.dataDirectory, "Folder of the player's settings file (default: the game's data folder)");
    app.add_option("--lang", headless.device.language, "Language of the texts, e.g. es (default: the device's)");
    SettingsCommand settings;
    AddSettingsCommand(app, settings);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "%s\n\n%s", e.what(), app.help().c_str());
        return 2;
    }

    headless.configDirectory = configDir.empty() ? DefaultConfigDirectory(argv[0]) : std::filesystem::path(configDir);
    if (settings.command->parsed()) return RunSettingsCommand(settings, headless.configDirectory);
    if (const std::string error = CheckDeviceOptions(headless.device); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    (void)runHeadless;  // the window backend comes with the table display
    return RunHeadless(headless);
}
