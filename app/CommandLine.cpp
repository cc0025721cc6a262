// The program's command line, read with CLI11 here and nowhere else: its
// options and those of each tool, into the plain structs the commands run on.
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <limits>
#include <utility>

#include "CommandLineValues.h"

namespace {

// The most frames a run can be asked for: over 190 days at 60 frames a second.
constexpr long kMaxFrames = 1'000'000'000;

// "WxH" with both between 1 and 16384.
std::string ParseSize(const std::string& text, int& width, int& height) {
    // "540x960" splits at index 3 into "540" and "960". "540x" leaves an empty second half and
    // "1x2x3" leaves "2x3"; ParseWholeNumber refuses both, as neither is made of digits alone.
    const std::string valid = "expected WIDTHxHEIGHT, each a whole number from 1 to 16384, for example 540x960";
    const size_t x = text.find_first_of("xX");
    long long w = 0, h = 0;
    // The npos test has to come with the others: without a separator, substr(0, x) and substr(x +
    // 1) are both the whole text, because npos + 1 wraps to 0, and "540" would pass as 540x540.
    if (x == std::string::npos || !command_line::ParseWholeNumber(text.substr(0, x), 1, 16384, w).empty() ||
        !command_line::ParseWholeNumber(text.substr(x + 1), 1, 16384, h).empty())
        return valid + ", found \"" + text + "\"";
    // Written only once both halves have passed, so a refused size leaves the caller's width and
    // height as they were. At most 16384, the values fit an int.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return "";
}

// Options that parse their value strictly (see CommandLineValues.h) and
// report a bad one as a command-line error.
template <class T>
CLI::Option* AddRange(CLI::App& app, const std::string& name, T& value, T minimum, T maximum,
                      const std::string& description) {
    // Declared as a string option so that CLI11 hands over the raw text and ParseWholeNumber alone
    // decides what counts as a number. The callback keeps a reference to value, which must
    // therefore outlive the parse; the name and bounds are copied, since the parameters are gone
    // when it runs.
    return app
        .add_option_function<std::string>(
            name,
            [name, &value, minimum, maximum](const std::string& text) {
                // Parsed wide, then narrowed: the bounds are themselves T values, so a number that
                // lies between them fits T and the cast below cannot change it.
                long long parsed = 0;
                // ValidationError is a kind of ParseError, so it leaves app.parse() and ends in
                // the last handler of ParseCommandLine, with exit status 2.
                if (std::string error = command_line::ParseWholeNumber(text, minimum, maximum, parsed); !error.empty())
                    throw CLI::ValidationError(name, error);
                value = static_cast<T>(parsed);
            },
            description)
        ->type_name("N");
}

// Seeds use the full uint64_t range, whose upper half does not fit the long long of
// ParseWholeNumber, hence a helper and a parser of their own.
CLI::Option* AddSeed(CLI::App& app, const std::string& name, uint64_t& seed, const std::string& description) {
    return app
        .add_option_function<std::string>(
            name,
            [name, &seed](const std::string& text) {
                if (std::string error = command_line::ParseSeed(text, seed); !error.empty())
                    throw CLI::ValidationError(name, error);
            },
            description)
        ->type_name("SEED");
}

// The type of the field picks between the two overloads, and literal bounds such as 1 are
// converted to it on the way in. Passed straight to AddRange, a long field with an int bound would
// give T two conflicting types.
CLI::Option* AddWholeNumber(CLI::App& app, const std::string& name, long& value, long minimum, long maximum,
                            const std::string& description) {
    return AddRange<long>(app, name, value, minimum, maximum, description);
}

CLI::Option* AddWholeNumber(CLI::App& app, const std::string& name, int& value, int minimum, int maximum,
                            const std::string& description) {
    return AddRange<int>(app, name, value, minimum, maximum, description);
}

CLI::Option* AddText(CLI::App& app, const std::string& name, std::string& value, const std::string& description) {
    return app
        .add_option_function<std::string>(
            name,
            [name, &value](const std::string& text) {
                // Empty fields carry a meaning: an empty configDirectory, for one, stands for the
                // game's own folder, so an empty --config would pass for an option that was not
                // given.
                if (text.empty()) throw CLI::ValidationError(name, "expected a value, found an empty one");
                value = text;
            },
            description)
        ->type_name("TEXT");
}

CLI::App* AddSettingsCommand(CLI::App& app, SettingsCommand& settings) {
    CLI::App* command = app.add_subcommand("settings", "Show or change the stored player settings");
    AddText(*command, "--data-dir", settings.dataDirectory,
            "Folder of the settings file (default: the game's data folder)");
    // Exactly one of show and set has to follow; "settings" alone is a parse error.
    command->require_subcommand(1);
    // With fallthrough, an argument a subcommand does not know is offered to its parent. show and
    // set need it as well, so that "settings show --data-dir DIR" reaches the option declared on
    // settings.
    command->fallthrough();
    command->add_subcommand("show", "Print every setting as name=true|false")->fallthrough();
    CLI::App* set = command->add_subcommand("set", "Change one setting and save the file");
    set->fallthrough();
    set->parse_complete_callback([&settings] { settings.change = true; });
    set->add_option("NAME", settings.name, "One of " + SettingNames())->required();
    set->add_option("VALUE", settings.value,
                    "true or false; for opponents and partner a level (easy, normal, hard, ...), for "
                    "target a winning score (100, 150, 200, 250, 300, 500), for pace relaxed, normal or fast")
        ->required();
    return command;
}

CLI::App* AddArenaCommand(CLI::App& app, ArenaCommand& arena) {
    CLI::App* command = app.add_subcommand("arena", "Play computer-only matches and measure how strong each player is");
    AddWholeNumber(*command, "--matches", arena.matches, 1, ArenaCommand::kMaxMatches,
                   "Number of matches (default 1000)");
    AddSeed(*command, "--seed", arena.seed, "Seed of the first match; match i uses SEED+i (default 1)");
    AddWholeNumber(*command, "--threads", arena.threads, 1, ArenaCommand::kMaxThreads,
                   "Tables played at once (default: one per core)");
    // Team names are stored as typed, unlike the numbers around them, which are held to their
    // bounds during the parse.
    command->add_option("--team-a", arena.teamA, "Computer player of team A, seats 0 and 2 (default hard)");
    command->add_option("--team-b", arena.teamB, "Computer player of team B, seats 1 and 3 (default hard)");
    // The upper bound is ten minutes. The main program has a --bot-timeout with the same bounds,
    // but that one fills headless.botTimeoutMs and has no effect on this field.
    AddWholeNumber(*command, "--bot-timeout", arena.botTimeoutMs, 1, 600000,
                   "Milliseconds an outside player (exec:PROGRAM) may take per move (default 1000)");
    command->add_flag("--json", arena.json, "Print one JSON object instead of a table");
    command->add_flag("--full-scene", arena.fullScene,
                      "Build the whole Game scene, presentation included (slower, same results)");
    return command;
}

CLI::App* AddWiringCommand(CLI::App& app, WiringCommand& wiring) {
    CLI::App* command = app.add_subcommand("wiring", "List every connection of the configuration, for review");
    // Each filter fills a field of its own and they can be combined freely; one left out keeps its
    // field as it was.
    AddText(*command, "--scene", wiring.scene, "Only the connections inside this scene, e.g. Game");
    AddText(*command, "--from", wiring.from,
            "Only connections from this object, component or asset id, e.g. turnHandler0");
    AddText(*command, "--to", wiring.to, "Only connections to this object, component or asset id, e.g. soundPlayer");
    AddText(*command, "--channel", wiring.channel, "Only connections through this channel, e.g. dominoTilePlayed");
    return command;
}

CLI::App* AddStatsCommand(CLI::App& app, StatsCommand& stats) {
    CLI::App* command = app.add_subcommand("stats", "Show the statistics of the matches you played");
    AddText(*command, "--data-dir", stats.dataDirectory,
            "Folder of the statistics file (default: the game's data folder)");
    command->add_flag("--json", stats.json, "Print them as one JSON object");
    // Options of the main program may also follow "stats". --data-dir exists on both levels, so
    // its place matters: after "stats" it fills stats.dataDirectory, before it
    // headless.device.dataDirectory.
    command->fallthrough();
    return command;
}

CLI::App* AddReviewCommand(CLI::App& app, ReviewCommand& review) {
    CLI::App* command =
        app.add_subcommand("review", "Judge every decision of a kept match, as the expert would have played");
    command->add_option("file", review.file, "A match record (a file the game kept)");
    command->add_flag("--last", review.last, "The last finished match kept in the data folder");
    AddText(*command, "--data-dir", review.dataDirectory,
            "Folder of the kept matches (default: the game's data folder)");
    command->add_flag("--json", review.json, "Print one JSON object instead of text");
    // The check runs only on a value that was typed and compares it exactly, so "Human" is
    // refused; without the option, review.seats keeps its initial value.
    command->add_option("--seats", review.seats, "Whose decisions: human (default), partner, opponents or all")
        ->check(CLI::IsMember({"human", "partner", "opponents", "all"}));
    return command;
}

}  // namespace

// Works in three stages: declare the options with references into `line`, parse, then derive what
// depends on the whole result. An option not given leaves its field as it was on entry, so the
// defaults live in the structs; those named in the help texts are plain words that must be kept in
// step.
std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& line) {
    CLI::App app{"Partnership dominoes with the double-six set: you and your partner against two computer players."};
    app.set_help_flag("-h,--help", "Show this help and exit");
    app.set_version_flag("--version", std::string("dominoes ") + DOMINOES_VERSION, "Show the version and exit");

    HeadlessOptions& headless = line.headless;
    std::vector<long>& screenshotFrames = line.screenshotFrames;
    app.add_flag("--headless", line.runHeadless, "Play with no window on a virtual clock");
    app.add_flag("--verbose", headless.verbose,
                 "Also print the game's debug lines (checks that the flow ran as wired)");
    AddText(app, "--config", line.configDirectory, "Configuration folder (default: the game's config/)");
    AddSeed(app, "--seed", headless.seed, "Seed of the random numbers, to replay a game exactly");
    AddWholeNumber(app, "--frames", headless.frames, 1, kMaxFrames, "Stop after this many frames");
    AddText(app, "--trace", headless.tracePath, "Write one JSON object per game event to FILE");
    AddText(app, "--script", headless.scriptPath,
            "Headless: seat 0's moves from FILE, one \"TILE END\" a line (\"6-4 1\")");
    AddText(app, "--pointer-script", headless.pointerScriptPath,
            "Headless: seat 0 is the human, dragging by the pointer events in FILE, one "
            "\"FRAME ACTION X Y\" a line (press, move, release, touch-down, touch-move, touch-up, "
            "touch-cancel; pixels from the bottom-left, or world units with \"world\")");
    // RunHeadless tests the same two words again for callers that fill the options themselves; a
    // new word has to be added in both places.
    app.add_option("--until", headless.until, "Headless: play the whole \"match\" (default) or one \"round\"")
        ->check(CLI::IsMember({"match", "round"}));
    // Any name is taken here; the configuration's computer players decide.
    app.add_option_function<std::string>(
        "--team-a", [&headless](const std::string& name) { headless.teamA = name; },
        "Computer player of team A (your partner, and seat 0 when no one plays it), e.g. hard, or "
        "exec:PROGRAM ARG... (default: the stored partner choice)");
    // The callback runs only when the option is given. Otherwise teamB stays unset, which is how
    // RunHeadless knows to take the stored opponents instead.
    app.add_option_function<std::string>(
        "--team-b", [&headless](const std::string& name) { headless.teamB = name; },
        "Computer player of team B, the opponents (default: the stored choice)");
    // Only noted here: RunHeadless refuses it together with --team-a, --team-b or --target, since
    // the saved match brings its own players and winning score.
    app.add_flag("--continue", headless.continueMatch,
                 "Headless: continue the match saved in the data folder (the trace starts with a \"resume\" line)");
    // Any whole number is read here; the run checks it against the scores a match can be played to.
    AddWholeNumber(
        app, "--target", headless.target, 1, std::numeric_limits<int>::max(),
        "The winning score of this run's match (100, 150, 200, 250, 300 or 500; default: the stored choice)");
    AddWholeNumber(app, "--bot-timeout", headless.botTimeoutMs, 1, 600000,
                   "Milliseconds an outside player (exec:PROGRAM) may take per move (default 1000)");
    // Giving a folder does more than move the files: without one, and without --continue,
    // RunHeadless has no journal path and so keeps neither the match nor its statistics.
    AddText(app, "--data-dir", headless.device.dataDirectory,
            "Folder of the player's settings file (default: the game's data folder)");
    // Stored unchecked, because the languages on offer are known only once a world is loaded;
    // RunHeadless then asks CheckLanguageOption.
    app.add_option("--lang", headless.device.language, "Language of the texts, e.g. es (default: the device's)");
    AddText(app, "--screenshot", line.screenshot,
            "Save the last frame as a PNG picture to FILE (with --screenshot-at, the listed frames)");
    app.add_option_function<std::vector<std::string>>(
           "--screenshot-at",
           [&screenshotFrames](const std::vector<std::string>& texts) {
               // The values of repeated options arrive together: "--screenshot-at 30
               // --screenshot-at 90" gives {30, 90}. They are kept in the order given, neither
               // sorted nor freed of duplicates.
               for (const std::string& text : texts) {
                   long long frame = 0;
                   if (std::string error = command_line::ParseWholeNumber(text, 1, kMaxFrames, frame); !error.empty())
                       throw CLI::ValidationError("--screenshot-at", error);
                   screenshotFrames.push_back(static_cast<long>(frame));
               }
           },
           "Frame to save (repeatable); FILE gets the frame number: shot.png -> shot-90.png")
        ->type_name("FRAME");
    app.add_option_function<std::string>(
           "--size",
           [&line](const std::string& text) {
               if (std::string error = ParseSize(text, line.width, line.height); !error.empty())
                   throw CLI::ValidationError("--size", error);
           },
           "Window size in points, or the headless screen in pixels (default 540x960)")
        ->type_name("WxH");
    // Building this table is what declares the subcommands, so it must come before the parse.
    // Settings has to stay in the first row, because commands[0] is used for it further down.
    const std::pair<CLI::App*, CommandLine::Command> commands[] = {
        {AddSettingsCommand(app, line.settings), CommandLine::Command::Settings},
        {AddArenaCommand(app, line.arena), CommandLine::Command::Arena},
        {AddWiringCommand(app, line.wiring), CommandLine::Command::Wiring},
        {AddStatsCommand(app, line.stats), CommandLine::Command::Stats},
        {AddReviewCommand(app, line.review), CommandLine::Command::Review},
    };

    try {
        app.parse(argc, argv);
        // Tested after the parse, as the two options may come in either order. Thrown inside the
        // try block, it is reported like the errors CLI11 finds itself.
        if (!screenshotFrames.empty() && line.screenshot.empty())
            throw CLI::ValidationError("--screenshot-at", "needs --screenshot FILE");
    } catch (const CLI::CallForVersion& e) {
        // CallForVersion and CallForHelp also derive from ParseError, so their handlers must stand
        // before the general one; after it, --help and --version would end as errors with status
        // 2.
        std::printf("%s\n", e.what());
        return 0;
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "%s\n\n%s", e.what(), app.help().c_str());
        return 2;
    }
    // When no subcommand was parsed, nothing is assigned and the command stays Game.
    for (const auto& [command, chosen] : commands)
        if (command->parsed()) line.command = chosen;
    line.settings.change = commands[0].first->get_subcommand("set")->parsed();
    // Counted rather than compared with the default, so that typing the default seed still counts
    // as given. Only the main --seed is meant; the one of arena is a separate option.
    line.seedGiven = app.count("--seed") > 0;
    return std::nullopt;
}
