// The dominoes program: the game in a window, the same game headless, and
// its tools (arena, settings).
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <vector>

#include "Arena.h"
#include "CommandLineValues.h"
#include "HeadlessRunner.h"
#include "ReviewCommand.h"
#include "SettingsCommand.h"
#include "StatsCommand.h"
#include "WiringCommand.h"
#include "game/GameWorld.h"

#if DOMINOES_HAS_SDL
#include "SdlDrivers.h"
#include "platform/sdl/SdlBackend.h"
#endif

namespace {

struct Size {
    int width = 540, height = 960;
};

// The most frames a run can be asked for: over 190 days at 60 frames a second.
constexpr long kMaxFrames = 1'000'000'000;

// "WxH" with both between 1 and 16384.
std::string ParseSize(const std::string& text, Size& out) {
    const std::string valid = "expected WIDTHxHEIGHT, each a whole number from 1 to 16384, for example 540x960";
    const size_t x = text.find_first_of("xX");
    long long w = 0, h = 0;
    if (x == std::string::npos || !command_line::ParseWholeNumber(text.substr(0, x), 1, 16384, w).empty() ||
        !command_line::ParseWholeNumber(text.substr(x + 1), 1, 16384, h).empty())
        return valid + ", found \"" + text + "\"";
    out = {static_cast<int>(w), static_cast<int>(h)};
    return "";
}

// Everything printed on the standard output (results, the arena's JSON, the
// settings) must have reached it: output sent to a full disk is an error.
int CheckedOutput(int status) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    std::fprintf(stderr, "Cannot write the output: %s\n", std::strerror(errno));
    return status != 0 ? status : 1;
}

int Run(int argc, char** argv);

}  // namespace

int main(int argc, char** argv) { return CheckedOutput(Run(argc, argv)); }

namespace {

int Run(int argc, char** argv) {
    CLI::App app{"Partnership dominoes with the double-six set: you and your partner against two computer players."};
    app.set_help_flag("-h,--help", "Show this help and exit");
    app.set_version_flag("--version", std::string("dominoes ") + DOMINOES_VERSION, "Show the version and exit");

    HeadlessOptions headless;
    bool runHeadless = false;
    std::string configDir;
    std::string screenshot;
    std::vector<long> screenshotFrames;
    Size size;
    app.add_flag("--headless", runHeadless, "Play with no window on a virtual clock");
    app.add_flag("--verbose", headless.verbose,
                 "Also print the game's debug lines (checks that the flow ran as wired)");
    namespace cl = command_line;
    cl::AddText(app, "--config", configDir, "Configuration folder (default: the game's config/)");
    cl::AddSeed(app, "--seed", headless.seed, "Seed of the random numbers, to replay a game exactly");
    cl::AddWholeNumber(app, "--frames", headless.frames, 1, kMaxFrames, "Stop after this many frames");
    cl::AddText(app, "--trace", headless.tracePath, "Write one JSON object per game event to FILE");
    cl::AddText(app, "--script", headless.scriptPath,
                "Headless: seat 0's moves from FILE, one \"TILE END\" a line (\"6-4 1\")");
    cl::AddText(app, "--pointer-script", headless.pointerScriptPath,
                "Headless: seat 0 is the human, dragging by the pointer events in FILE, one "
                "\"FRAME ACTION X Y\" a line (press, move, release, touch-down, touch-move, touch-up, "
                "touch-cancel; pixels from the bottom-left, or world units with \"world\")");
    app.add_option("--until", headless.until, "Headless: play the whole \"match\" (default) or one \"round\"")
        ->check(CLI::IsMember({"match", "round"}));
    // Any name is taken here; the configuration's computer players decide.
    app.add_option_function<std::string>(
        "--team-a", [&headless](const std::string& name) { headless.teamA = name; },
        "Computer player of team A (your partner, and seat 0 when no one plays it), e.g. hard, or "
        "exec:PROGRAM ARG... (default: the stored partner choice)");
    app.add_option_function<std::string>(
        "--team-b", [&headless](const std::string& name) { headless.teamB = name; },
        "Computer player of team B, the opponents (default: the stored choice)");
    app.add_flag("--continue", headless.continueMatch,
                 "Headless: continue the match saved in the data folder (the trace starts with a \"resume\" line)");
    // Any whole number is read here; the run checks it against the scores a match can be played to.
    cl::AddWholeNumber(
        app, "--target", headless.target, 1, std::numeric_limits<int>::max(),
        "The winning score of this run's match (100, 150, 200, 250, 300 or 500; default: the stored choice)");
    cl::AddWholeNumber(app, "--bot-timeout", headless.botTimeoutMs, 1, 600000,
                       "Milliseconds an outside player (exec:PROGRAM) may take per move (default 1000)");
    cl::AddText(app, "--data-dir", headless.device.dataDirectory,
                "Folder of the player's settings file (default: the game's data folder)");
    app.add_option("--lang", headless.device.language, "Language of the texts, e.g. es (default: the device's)");
    cl::AddText(app, "--screenshot", screenshot,
                "Save the last frame as a PNG picture to FILE (with --screenshot-at, the listed frames)");
    app.add_option_function<std::vector<std::string>>(
           "--screenshot-at",
           [&screenshotFrames](const std::vector<std::string>& texts) {
               for (const std::string& text : texts) {
                   long long frame = 0;
                   if (std::string error = cl::ParseWholeNumber(text, 1, kMaxFrames, frame); !error.empty())
                       throw CLI::ValidationError("--screenshot-at", error);
                   screenshotFrames.push_back(static_cast<long>(frame));
               }
           },
           "Frame to save (repeatable); FILE gets the frame number: shot.png -> shot-90.png")
        ->type_name("FRAME");
    app.add_option_function<std::string>(
           "--size",
           [&size](const std::string& text) {
               if (std::string error = ParseSize(text, size); !error.empty())
                   throw CLI::ValidationError("--size", error);
           },
           "Window size in points, or the headless screen in pixels (default 540x960)")
        ->type_name("WxH");
    SettingsCommand settings;
    AddSettingsCommand(app, settings);
    ArenaCommand arena;
    AddArenaCommand(app, arena);
    WiringCommand wiring;
    AddWiringCommand(app, wiring);
    StatsCommand stats;
    AddStatsCommand(app, stats);
    ReviewCommand review;
    AddReviewCommand(app, review);

    try {
        app.parse(argc, argv);
        if (!screenshotFrames.empty() && screenshot.empty())
            throw CLI::ValidationError("--screenshot-at", "needs --screenshot FILE");
    } catch (const CLI::CallForVersion& e) {
        std::printf("%s\n", e.what());
        return 0;
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "%s\n\n%s", e.what(), app.help().c_str());
        return 2;
    }

    headless.configDirectory = configDir.empty() ? DefaultConfigDirectory(argv[0]) : std::filesystem::path(configDir);
    if (settings.command->parsed()) {
        // `dominoes --data-dir DIR settings show` names the folder before the sub-command.
        if (settings.dataDirectory.empty()) settings.dataDirectory = headless.device.dataDirectory;
        return RunSettingsCommand(settings, headless.configDirectory);
    }
    if (arena.command->parsed()) return RunArenaCommand(arena, headless.configDirectory);
    if (wiring.command->parsed()) return RunWiringCommand(wiring, headless.configDirectory);
    if (stats.command->parsed()) {
        if (stats.dataDirectory.empty()) stats.dataDirectory = headless.device.dataDirectory;
        return RunStatsCommand(stats);
    }
    if (review.command->parsed()) {
        if (review.dataDirectory.empty()) review.dataDirectory = headless.device.dataDirectory;
        return RunReviewCommand(review, headless.configDirectory);
    }
    if (const std::string error = CheckDeviceOptions(headless.device); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (!screenshot.empty()) {
        const std::filesystem::path folder = std::filesystem::path(screenshot).parent_path();
        std::error_code ec;
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
            std::fprintf(stderr, "--screenshot: the folder %s does not exist\n", folder.string().c_str());
            return 2;
        }
    }

#if DOMINOES_HAS_SDL
    ScreenshotRequest shots{screenshot, {screenshotFrames.begin(), screenshotFrames.end()}};
    if (!runHeadless) {
        std::string why;
        if (sdl::WindowWanted(why)) {
            sdl::WindowOptions windowOptions;
            windowOptions.width = size.width;
            windowOptions.height = size.height;
            // A player's matches are dealt anew each time the game starts;
            // --seed replays them.
            HeadlessOptions windowed = headless;
            if (app.count("--seed") == 0)
                windowed.seed = (static_cast<uint64_t>(std::random_device{}()) << 32) | std::random_device{}();
            if (auto window = sdl::GameWindow::Open(windowOptions, why)) return RunWindowed(windowed, *window, shots);
        }
        std::fprintf(stderr, "No window: %s. Playing a headless match instead.\n", why.c_str());
    }
    // Headless, on a screen of the chosen size.
    ScreenshotDriver driver(shots, size.width, size.height);
    headless.driver = &driver;
    return RunHeadless(headless);
#else
    if (!screenshot.empty()) {
        std::fprintf(stderr, "--screenshot: this build has no renderer (built without SDL)\n");
        return 2;
    }
    if (!runHeadless) std::fprintf(stderr, "No window: this build has no SDL. Playing a headless match instead.\n");
    return RunHeadless(headless);
#endif
}

}  // namespace
