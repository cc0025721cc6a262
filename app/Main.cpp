// The dominoes program: the game in a window, the same game headless, and
// its tools (arena, settings).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <vector>

#include "CommandLine.h"
#include "game/GameWorld.h"

#if DOMINOES_HAS_SDL
#include "SdlDrivers.h"
#include "platform/sdl/SdlBackend.h"
#endif

namespace {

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
    CommandLine line;
    if (const std::optional<int> status = ParseCommandLine(argc, argv, line)) return *status;
    HeadlessOptions& headless = line.headless;
    const std::string& screenshot = line.screenshot;

    headless.configDirectory =
        line.configDirectory.empty() ? DefaultConfigDirectory(argv[0]) : std::filesystem::path(line.configDirectory);
    // `dominoes --data-dir DIR settings show` names the folder before the sub-command.
    const auto dataFolder = [&headless](std::string& chosen) {
        if (chosen.empty()) chosen = headless.device.dataDirectory;
    };
    switch (line.command) {
        case CommandLine::Command::Settings:
            dataFolder(line.settings.dataDirectory);
            return RunSettingsCommand(line.settings, headless.configDirectory);
        case CommandLine::Command::Arena: return RunArenaCommand(line.arena, headless.configDirectory);
        case CommandLine::Command::Wiring: return RunWiringCommand(line.wiring, headless.configDirectory);
        case CommandLine::Command::Stats: dataFolder(line.stats.dataDirectory); return RunStatsCommand(line.stats);
        case CommandLine::Command::Review:
            dataFolder(line.review.dataDirectory);
            return RunReviewCommand(line.review, headless.configDirectory);
        case CommandLine::Command::Game: break;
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
    ScreenshotRequest shots{screenshot, {line.screenshotFrames.begin(), line.screenshotFrames.end()}};
    if (!line.runHeadless) {
        std::string why;
        if (sdl::WindowWanted(why)) {
            sdl::WindowOptions windowOptions;
            windowOptions.width = line.width;
            windowOptions.height = line.height;
            // A player's matches are dealt anew each time the game starts;
            // --seed replays them.
            HeadlessOptions windowed = headless;
            windowed.seedGiven = line.seedGiven;
            if (!line.seedGiven)
                windowed.seed = (static_cast<uint64_t>(std::random_device{}()) << 32) | std::random_device{}();
            if (auto window = sdl::GameWindow::Open(windowOptions, why)) return RunWindowed(windowed, *window, shots);
        }
        std::fprintf(stderr, "No window: %s. Playing a headless match instead.\n", why.c_str());
    }
    // Headless, on a screen of the chosen size.
    ScreenshotDriver driver(shots, line.width, line.height);
    headless.driver = &driver;
    return RunHeadless(headless);
#else
    if (!screenshot.empty()) {
        std::fprintf(stderr, "--screenshot: this build has no renderer (built without SDL)\n");
        return 2;
    }
    if (!line.runHeadless)
        std::fprintf(stderr, "No window: this build has no SDL. Playing a headless match instead.\n");
    return RunHeadless(headless);
#endif
}

}  // namespace
