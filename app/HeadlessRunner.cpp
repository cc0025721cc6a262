#include "HeadlessRunner.h"

#include "SettingsCommand.h"
#include "TraceFile.h"

#include <cstdio>
#include <memory>

#include <nlohmann/json.hpp>

#include "RoundReport.h"
#include "game/GameWorld.h"
#include "game/MatchChoicesSO.h"
#include "game/MatchJournalSO.h"
#include "game/MatchTable.h"
#include "game/OutsidePlayer.h"
#include "game/PlayerStatisticsSO.h"
#include "model/Variables.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/device/RegularFileReader.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/World.h"
#include "platform/input/HeadlessInput.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 2;
}

// The stored match choices of the data folder: the teams' computer players
// where the options name none, read before the table is built.
struct StoredChoices {
    bool found = false;
    MatchChoices choices;
};

StoredChoices ReadStoredChoices(MatchTable& table, const HeadlessOptions& options) {
    StoredChoices stored;
    auto* choices = table.World().Asset<MatchChoicesSO>("matchChoices");
    if (!choices) return stored;
    InstallDeviceServices(table.World(), options.device);
    choices->LoadChoices();
    stored.found = choices->FileFound();
    stored.choices = choices->Choices();
    return stored;
}

// The winning score and the pace: the option's, else the stored choices';
// without a choices file the configured ones stay.
void ApplyRules(MatchTable& table, const HeadlessOptions& options, const StoredChoices& stored) {
    auto* choices = table.World().Asset<MatchChoicesSO>("matchChoices");
    if (!choices || (!stored.found && options.target == 0)) return;
    choices->ApplyRules(options.target != 0 ? options.target : stored.choices.target, stored.choices.pace);
}

// A script is a regular file of at most this many bytes (a pointer script of
// 100,000 events is about 2.5 MB); anything else is refused before it is
// read, so that a device, pipe or folder cannot fill the memory or hang the run.
constexpr size_t kMaxScriptBytes = 16 * 1024 * 1024;

// The text of a script file, or "" with `error` set.
std::string ReadScript(const std::string& what, const std::string& path, std::string& error) {
    const RegularFileReader::Result file = RegularFileReader::Read(path, kMaxScriptBytes);
    if (file.status != RegularFileReader::Status::Read) {
        error = "Cannot read the " + what + " file " + path + ": " + file.error;
        return "";
    }
    return std::string(file.bytes.begin(), file.bytes.end());
}

// The saved match of the data folder, for --continue.
std::string ReadMatchToContinue(const std::string& path, MatchJournal& journal) {
    bool found = false;
    if (std::string error = match_journal::ReadFile(path, journal, found); !error.empty()) return error;
    if (!found || journal.finished) return "No match to continue: " + path + " holds no match in progress";
    return "";
}

}  // namespace

int RunHeadless(const HeadlessOptions& options) {
    if (options.until != "match" && options.until != "round")
        return Fail("--until takes \"match\" or \"round\", not \"" + options.until + "\"");

    if (!options.scriptPath.empty() && !options.pointerScriptPath.empty())
        return Fail("--script and --pointer-script both play seat 0: give one of them");
    MoveScript script;
    if (!options.scriptPath.empty()) {
        std::string error;
        const std::string text = ReadScript("script", options.scriptPath, error);
        if (!error.empty()) return Fail(error);
        if (!ParseMoveScript(text, script, error)) return Fail("The script " + options.scriptPath + ": " + error);
    }

    auto pointer = std::make_shared<engine::HeadlessInput>();
    if (!options.pointerScriptPath.empty()) {
        std::string error;
        const std::string text = ReadScript("pointer script", options.pointerScriptPath, error);
        if (!error.empty()) return Fail(error);
        const std::vector<std::string> bad = pointer->LoadScript(text);
        if (!bad.empty()) {
            std::string message = "The pointer script " + options.pointerScriptPath + ":";
            for (const std::string& b : bad) message += "\n  " + b;
            return Fail(message);
        }
    }

    if (options.target != 0) {
        if (const std::string why = match_choices::CheckValue("target", std::to_string(options.target), {});
            !why.empty())
            return Fail("--target " + std::to_string(options.target) + ": " + why);
    }

    // The match in progress is kept in a data folder named on the command line.
    const std::string journalPath =
        options.device.dataDirectory.empty() && !options.continueMatch
            ? ""
            : ResolveDataFolder(options.device.dataDirectory) + "/" + std::string(match_journal::kFileName);
    MatchJournal saved;
    if (options.continueMatch) {
        if (options.teamA || options.teamB || options.target != 0)
            return Fail(
                "--continue plays the saved match's players and winning score: leave out --team-a, --team-b "
                "and --target");
        if (const std::string error = ReadMatchToContinue(journalPath, saved); !error.empty()) return Fail(error);
    }

    std::vector<engine::ConfigError> configErrors;
    std::vector<engine::ConfigDocument> documents = ReadWorldDocuments(options.configDirectory, configErrors);
    std::vector<std::string> errors;
    for (const auto& e : configErrors) errors.push_back(e.ToString());
    MatchSetup setup;
    setup.teamA = options.continueMatch ? std::optional(saved.partner) : options.teamA;
    setup.teamB = options.continueMatch ? std::optional(saved.opponents) : options.teamB;
    setup.botTimeoutMs = options.botTimeoutMs;
    // Headless runs keep the configured delays: the virtual clock makes them free.
    setup.zeroDelays = false;
    std::unique_ptr<MatchTable> table = errors.empty() ? MatchTable::Create(documents, setup, errors) : nullptr;
    StoredChoices stored;
    if (table) stored = ReadStoredChoices(*table, options);
    // The stored levels play where no option names a player: the table is
    // set again with them (they were checked against these players).
    if (stored.found && !options.continueMatch && (!options.teamA || !options.teamB)) {
        setup.teamA = options.teamA.value_or(stored.choices.partner);
        setup.teamB = options.teamB.value_or(stored.choices.opponents);
        table.reset();
        table = MatchTable::Create(documents, setup, errors);
    }
    if (!table) {
        std::fprintf(stderr, "The configuration has %zu error(s):\n", errors.size());
        for (const auto& e : errors) std::fprintf(stderr, "  %s\n", e.c_str());
        return 2;
    }

    if (const std::string error = CheckLanguageOption(table->World(), options.device); !error.empty())
        return Fail(error);
    HeadlessOptions rules = options;
    if (options.continueMatch) rules.target = saved.target;
    ApplyRules(*table, rules, stored);

    TraceFile traceFile;
    if (!options.tracePath.empty()) {
        if (std::string error = traceFile.Open(options.tracePath, false); !error.empty()) return Fail(error);
    }
    table->World().SetService(traceFile.Trace());
    // The review screen builds worlds of its own from the folder; on the
    // virtual clock, in the frame that asks.
    table->World().SetService(std::make_shared<GameConfigFolder>(GameConfigFolder{options.configDirectory, true}));
    InstallDeviceServices(table->World(), options.device);
    engine::Input::Install(table->World(), pointer);
    // A human at the screen (the pointer script) sees the house adverts, as in
    // the window, and closes them.
    if (!options.pointerScriptPath.empty()) ads::InstallHouseAds(table->World());
    FrameDriver* driver = options.driver;
    if (driver) driver->Attach(table->World());
    table->World().GetLog().SetVerbose(options.verbose);
    RoundReport report(stdout);
    table->Trace().SetObserver([&report](const MatchEvent& e) { report.Observe(e); });

    // The journal: a new match recorded from its start, or the saved one
    // replayed unseen (the trace muted) up to its last turn and recorded on.
    auto* journal = table->World().Asset<MatchJournalSO>("matchJournal");
    const bool humanInput = !options.scriptPath.empty() || !options.pointerScriptPath.empty();
    const bool outside =
        OutsidePlayer::IsOutsideName(table->TeamName(0)) || OutsidePlayer::IsOutsideName(table->TeamName(1));
    // Matches a person played (by script or pointer) count, in a data folder
    // named on the command line.
    if (auto* statistics = table->World().Asset<PlayerStatisticsSO>("playerStatistics");
        statistics && humanInput && !journalPath.empty())
        statistics->Enable(ResolveDataFolder(options.device.dataDirectory) + "/" +
                           std::string(player_statistics::kFileName));
    if (journal && options.continueMatch) {
        traceFile.Trace()->SetMuted(true);
        MatchTable* t = table.get();
        GameTrace* trace = traceFile.Trace().get();
        // The trace shows what follows the last saved move (a bonus it earned
        // too); seat 0 passes to its computer player once that turn is over.
        journal->BeginReplay(
            journalPath, saved,
            [t, humanInput] {
                if (!humanInput) t->PlaySeatZeroByComputer();
            },
            [t, trace, moves = saved.moves.size(), &saved] {
                trace->SetMuted(false);
                nlohmann::ordered_json line;
                line["event"] = "resume";
                line["seed"] = saved.seed;
                line["moves"] = moves;
                line["round"] = t->Trace().Round();
                const std::array<int, 2> scores = t->Trace().Scores();
                line["scores"] = {scores[0], scores[1]};
                trace->Write(line.dump());
            });
    } else if (journal && !journalPath.empty() && !outside) {
        MatchJournal header;
        header.seed = options.seed;
        header.partner = table->TeamName(0);
        header.opponents = table->TeamName(1);
        if (const auto* score = table->World().Asset<IntVariableSO>("matchWinningScore"))
            header.target = score->Value();
        header.human = humanInput;
        journal->BeginRecording(journalPath, header);
    }

    MatchRunOptions run;
    run.seed = options.continueMatch ? saved.seed : options.seed;
    run.journal = journal;
    run.untilRound = options.until == "round";
    run.maxFrames = options.frames;
    run.frameSeconds = options.frameSeconds;
    run.script = options.scriptPath.empty() ? nullptr : &script;
    run.humanByPointer = !options.pointerScriptPath.empty();
    if (driver) run.afterFrame = [driver](engine::World& world, long frame) { driver->EndFrame(world, frame); };
    const MatchOutcome outcome = table->PlayMatch(run);
    report.Flush();
    const int driverStatus = driver ? driver->Finish(table->World()) : 0;
    table.reset();
    const std::string traceError = traceFile.Close();

    if (outcome.end == MatchOutcome::End::ScriptError)
        return Fail("The script " + options.scriptPath + ": " + outcome.error);
    if (outcome.end == MatchOutcome::End::ResumeFailed)
        return Fail("The saved match " + journalPath +
                    " cannot be continued with this configuration: " + outcome.error);
    if (outcome.end == MatchOutcome::End::OutsidePlayerFailed) {
        std::fprintf(stderr, "Stopped: %s.\n", outcome.error.c_str());
        return 1;
    }
    const MatchTally& t = outcome.tally;
    if (outcome.end == MatchOutcome::End::Match)
        std::printf("Team %s won the match %d to %d after %d round(s).\n", t.winnerTeam == 0 ? "A" : "B",
                    outcome.scores[0], outcome.scores[1], t.rounds);
    else if (outcome.end == MatchOutcome::End::Round)
        std::printf("Round 1 played: team A %d, team B %d.\n", outcome.scores[0], outcome.scores[1]);
    else if (outcome.end == MatchOutcome::End::FrameCap)
        // The frames asked for were played: what the run was for, not a failure.
        std::printf(
            "Stopped after %ld frame(s) as asked by --frames, before the %s ended: %d round(s) played, "
            "team A %d, team B %d.\n",
            outcome.frames, run.untilRound ? "round" : "match", t.rounds, outcome.scores[0], outcome.scores[1]);
    if (!traceError.empty()) {
        std::fprintf(stderr, "%s\n", traceError.c_str());
        return 1;
    }
    if (outcome.end == MatchOutcome::End::Stalled) {
        std::fprintf(stderr,
                     "The %s did not finish: nothing ended it in %ld frame(s), far longer than a %s takes "
                     "(%d round(s) played, team A %d, team B %d). The configuration or the input leaves the "
                     "game stuck.\n",
                     run.untilRound ? "round" : "match", outcome.frames, run.untilRound ? "round" : "match", t.rounds,
                     outcome.scores[0], outcome.scores[1]);
        return 1;
    }
    return driverStatus;
}
