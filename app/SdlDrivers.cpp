/*
 * Runs the game in a window and takes the pictures asked for, there or in a headless run.
 * RunWindowed sets up the world, the trace, the choices and any outside players before it loads
 * the scene, then steps and presents frames until the window closes, the frame limit is reached or
 * an outside player fails. ScreenshotDriver is called from a headless run instead and draws with
 * an offscreen renderer. Both share the file naming, the PNG writing and the check for frames
 * never reached, and in both a failed picture lets the run go on but makes its status 1.
 */
#include "SdlDrivers.h"

#include "TraceFile.h"

#if DOMINOES_HAS_SDL

#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "flow/PlayerTurnPlayProcessorSO.h"
#include "game/GameWorld.h"
#include "game/MatchChoicesSO.h"
#include "game/MatchJournalSO.h"
#include "game/MatchResumer.h"
#include "game/MatchTraceSO.h"
#include "game/OutsideSeats.h"
#include "game/PlayerStatisticsSO.h"
#include "model/GameEventSO.h"
#include "model/GameTrace.h"
#include "platform/device/PersistentDataFolder.h"
#include "platform/engine/World.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/sdl/SdlBackend.h"

// The number goes between stem and extension: "out/shot.png" at frame 90 gives "out/shot-90.png".
// A name without an extension gets the number at its end, and a bare file name stays relative
// because its parent path is empty.
std::string ScreenshotRequest::PathFor(long frame) const {
    const std::filesystem::path p(path);
    std::filesystem::path name = p.stem();
    name += "-" + std::to_string(frame);
    name += p.extension();
    return (p.parent_path() / name).string();
}

namespace {

// Reports the frames asked for that the run never reached.
bool ReportMissedFrames(const ScreenshotRequest& request, long lastFrame) {
    bool missed = false;
    for (long f : request.frames) {
        // The last frame itself was reached: a run of 100 frames misses frame 120 but not frame
        // 100.
        if (f > lastFrame) {
            std::fprintf(stderr, "No screenshot of frame %ld: the run ended after frame %ld\n", f, lastFrame);
            missed = true;
        }
    }
    return missed;
}

bool Save(const art::Image& image, const std::string& path) {
    const std::string error = art::WritePng(image, path);
    if (error.empty()) return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

// The stored choices with the command line's players and winning score over
// them, applied to the match the window starts with.
std::string ApplyWindowChoices(engine::World& world, const HeadlessOptions& options) {
    // Without this asset the function ends here, so the journal gets no file and the statistics
    // are not enabled either.
    auto* choices = world.Asset<MatchChoicesSO>("matchChoices");
    if (!choices) return "";
    const std::vector<std::string> levels = choices->Levels();
    // All options are checked before anything is loaded or set, so a refused one leaves the
    // choices as they were.
    for (const auto& [option, name] : {std::pair{"--team-a", options.teamA}, std::pair{"--team-b", options.teamB}}) {
        if (!name || OutsidePlayer::IsOutsideName(*name)) continue;  // a program: seated by SeatOutsidePlayers
        if (const std::string why = match_choices::CheckValue("partner", *name, levels); !why.empty())
            return std::string(option) + " \"" + *name + "\": " + why;
    }
    if (options.target != 0) {
        if (const std::string why = match_choices::CheckValue("target", std::to_string(options.target), levels);
            !why.empty())
            return "--target " + std::to_string(options.target) + ": " + why;
    }
    // The order matters: the stored choices are loaded, the command line's are laid over them, and
    // only then is the result applied. An unset team is passed as an empty string and an unset
    // target as 0.
    choices->LoadChoices();
    choices->SetOverrides(options.teamA.value_or(""), options.teamB.value_or(""), options.target);
    choices->ApplyChoices();
    // Every match the player starts is kept in the data folder as it is played.
    auto* journal = world.Asset<MatchJournalSO>("matchJournal");
    // With no data folder the journal is given no file, while the statistics are still enabled,
    // with an empty path.
    const auto* folder = world.Service<PersistentDataFolder>();
    if (journal && folder && !folder->path.empty())
        journal->SetFile(folder->path + "/" + std::string(match_journal::kFileName));
    // A person plays seat 0: the matches count.
    if (auto* statistics = world.Asset<PlayerStatisticsSO>("playerStatistics"))
        statistics->Enable(
            folder && !folder->path.empty() ? folder->path + "/" + std::string(player_statistics::kFileName) : "");
    return "";
}

// Programs named exec:PROGRAM (with --team-a/--team-b or in the stored
// choices) play their team's computer seats (the person keeps seat 0); such matches are not kept, since
// a program need not play the same moves again.
// Returns the exit status for a failure (2: a malformed name, 1: a program
// that cannot start) with `error` set, else 0.
int SeatOutsidePlayers(engine::World& world, const HeadlessOptions& options, std::unique_ptr<OutsideSeats>& outside,
                       std::string& error) {
    // The chosen players: the command line's over the stored choices.
    std::array<std::string, 2> names{options.teamA.value_or(""), options.teamB.value_or("")};
    // ApplyWindowChoices must have run before this: it handed the command line's players to the
    // same asset, whose answer replaces both names here. The bare options count only when the
    // asset is absent.
    if (const auto* choices = world.Asset<MatchChoicesSO>("matchChoices")) {
        const MatchChoicesSO::Players players = choices->ChosenPlayers();
        names = {players.partner, players.opponents};
    }
    std::vector<std::string> errors;
    outside = OutsideSeats::Create(world, names, options.botTimeoutMs, errors, 0);
    if (!errors.empty()) {
        error = errors.front();
        return 2;
    }
    // Null without errors means there is no program to run. The caller's pointer stays null, which
    // later lets a saved match be continued.
    if (!outside) return 0;
    if (!outside->Start(error)) return 1;
    // Seat 0 is left out because the person plays it. A seat for which SeatPlayer gives null keeps
    // the player it already had.
    for (int seat = 1; seat < 4; ++seat)
        if (TurnPlayStrategySO* player = outside->SeatPlayer(seat))
            if (auto* processor =
                    world.Asset<PlayerTurnPlayProcessorSO>("seat" + std::to_string(seat) + "TurnProcessor"))
                processor->SetTurnPlayAlgorithm(player);
    // Replaces the file set in ApplyWindowChoices, so this has to come after it or the match would
    // still be kept.
    if (auto* journal = world.Asset<MatchJournalSO>("matchJournal")) journal->SetFile("");
    return 0;
}

// A match saved in the data folder is offered by the menu (Continue);
// without one the player chooses the match first.
void OfferSavedMatchOrNewMatch(engine::World& world) {
    auto* journal = world.Asset<MatchJournalSO>("matchJournal");
    MatchJournal saved;
    bool found = false;
    const std::string error = journal ? match_journal::ReadFile(journal->FilePath(), saved, found) : "";
    if (!error.empty()) world.GetLog().Error(error + " (it cannot be continued)");
    // A match saved without a single move is treated like a finished one: there is nothing to go
    // back to, and the player gets the new match screen.
    const bool offer = journal && error.empty() && found && !saved.finished && !saved.moves.empty();
    if (offer) journal->OfferToContinue(saved);
    if (auto* request = world.Asset<GameEventSO>(offer ? "menuRequested" : "newMatchScreenRequested")) request->Raise();
}

// The menu's Continue at start: the saved match is replayed unseen (the trace
// muted) and the window shows it from its last turn on.
void ContinueOffered(engine::World& world, MatchJournalSO& journal, GameTrace& trace) {
    if (!journal.Offered()) return;
    // A copy, so that the replay and the callback below keep the whole match whatever happens to
    // the journal's offer meanwhile.
    const MatchJournal saved = *journal.Offered();
    trace.SetMuted(true);
    auto* matchTrace = world.Asset<MatchTraceSO>("matchTrace");
    // The callback unmutes the trace before it writes, or its own line would be muted too. That
    // one line stands for the replayed moves: it gives a reader the seed, the number of moves, the
    // round and the scores from which the trace goes on.
    const std::string error = ContinueSavedMatch(world, saved, journal.FilePath(), 1.0f / 60.0f, [&] {
        trace.SetMuted(false);
        nlohmann::ordered_json line;
        line["event"] = "resume";
        line["seed"] = saved.seed;
        line["moves"] = saved.moves.size();
        line["round"] = matchTrace ? matchTrace->Round() : 0;
        const std::array<int, 2> scores = matchTrace ? matchTrace->Scores() : std::array<int, 2>{0, 0};
        line["scores"] = {scores[0], scores[1]};
        trace.Write(line.dump());
    });
    // Needed when the replay fails before the callback has run; otherwise the trace would stay
    // muted for the rest of the run.
    trace.SetMuted(false);
    if (error.empty()) return;
    world.GetLog().Error("The saved match cannot be continued: " + error);
    if (auto* request = world.Asset<GameEventSO>("newMatchScreenRequested")) request->Raise();
}

}  // namespace

ScreenshotDriver::ScreenshotDriver(ScreenshotRequest request, int width, int height)
    : request_(std::move(request)), width_(width), height_(height) {}

ScreenshotDriver::~ScreenshotDriver() = default;

void ScreenshotDriver::Attach(engine::World& world) {
    // The size is set even when no picture is wanted, since the run is to have a screen of the
    // chosen size either way.
    engine::Screen::Of(world).SetSize(width_, height_);
    if (!request_.Wanted()) return;
    // Texts are laid out with the font the pictures are drawn with.
    std::string error;
    // A failure is not reported here: Shoot finds no renderer, tries again and prints the reason.
    renderer_ = sdl::OffscreenRenderer::Create(width_, height_, error, &world);
    if (renderer_) renderer_->InstallTextMetrics(world);
}

bool ScreenshotDriver::Shoot(engine::World& world, const std::string& path) {
    const engine::Screen& screen = engine::Screen::Of(world);
    // The text for a failed Resize, which tells no more than false. Create is given the same
    // string for its own reason.
    std::string error = "the offscreen surface cannot be resized";
    if (!renderer_) renderer_ = sdl::OffscreenRenderer::Create(screen.Width(), screen.Height(), error, &world);
    // One renderer serves all pictures, so it is fitted each time to the size the screen has now,
    // which need not be the size at Attach.
    if (!renderer_ || !renderer_->Resize(screen.Width(), screen.Height())) {
        std::fprintf(stderr, "Cannot take a screenshot: %s\n", error.c_str());
        return false;
    }
    renderer_->Draw(engine::DrawList::Build(world));
    return Save(renderer_->Pixels(), path);
}

void ScreenshotDriver::EndFrame(engine::World& world, long frame) {
    // Noted for every frame, with or without a picture, because Finish compares the requested
    // frames with it.
    lastFrame_ = frame;
    if (request_.frames.count(frame) && !Shoot(world, request_.PathFor(frame))) failed_ = true;
}

int ScreenshotDriver::Finish(engine::World& world) {
    if (!request_.Wanted()) return 0;
    // With no frames listed, the one picture shows the world as the last frame left it and goes to
    // the path unchanged.
    if (request_.frames.empty() && !Shoot(world, request_.path)) failed_ = true;
    if (ReportMissedFrames(request_, lastFrame_)) failed_ = true;
    return failed_ ? 1 : 0;
}

// Returns 2 for a bad configuration, option or trace file, 1 for a program that cannot start or
// for a failure during or after the loop, else 0.
int RunWindowed(const HeadlessOptions& options, sdl::GameWindow& window, const ScreenshotRequest& shots) {
    std::vector<engine::ConfigError> errors;
    std::unique_ptr<engine::World> world = CreateGameWorld(options.configDirectory, options.seed, errors);
    if (!world) {
        std::fprintf(stderr, "The configuration has %zu error(s):\n", errors.size());
        for (const auto& e : errors) std::fprintf(stderr, "  %s\n", e.ToString().c_str());
        return 2;
    }
    if (const std::string error = CheckLanguageOption(*world, options.device); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const char* scene = "Game";
    if (!world->HasScene(scene)) {
        std::fprintf(stderr, "The configuration has no scene \"%s\"\n", scene);
        return 2;
    }
    TraceFile traceFile;
    // The trace is read while the game runs (tests follow it): line by line.
    if (!options.tracePath.empty()) {
        if (std::string error = traceFile.Open(options.tracePath, true); !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    world->SetService(traceFile.Trace());
    InstallDeviceServices(*world, options.device);
    if (const std::string error = ApplyWindowChoices(*world, options); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    std::unique_ptr<OutsideSeats> outside;
    std::string outsideError;
    if (const int status = SeatOutsidePlayers(*world, options, outside, outsideError); status != 0) {
        std::fprintf(stderr, "%s\n", outsideError.c_str());
        return status;
    }
    InstallWindowServices(*world);
    world->GetLog().SetVerbose(options.verbose);
    window.Attach(*world);
    // The services, choices and outside seats are set up by now, so the scene starts with them in
    // place.
    world->LoadScene(scene);
    OfferSavedMatchOrNewMatch(*world);
    auto* journal = world->Asset<MatchJournalSO>("matchJournal");
    if (journal && options.seedGiven) journal->DealNextNewMatchFrom(options.seed);
    const auto* choices = world->Asset<MatchChoicesSO>("matchChoices");

    bool failed = false;
    long frame = 0;
    // The frame limit is tested first: with 90 the loop ends after frame 90 without pumping events
    // again, and with -1 only the window or a failed outside player ends it.
    while ((options.frames < 0 || frame < options.frames) && window.PumpEvents()) {
        world->Step(window.FrameSeconds());
        // Looked at right after the step in which a program can fail. That frame is neither
        // presented nor counted.
        if (outside && !outside->Failure().empty()) {
            std::fprintf(stderr, "Stopped: %s.\n", outside->Failure().c_str());
            failed = true;
            break;
        }
        // The request is taken before `outside` is tested, so with outside players seated it is
        // used up and nothing is resumed.
        if (journal && journal->TakeContinueRequest() && !outside)
            ContinueOffered(*world, *journal, *traceFile.Trace());
        // Fullscreen follows the remembered choice (the menu's item, F11).
        if (choices) window.SetFullscreen(choices->Choices().fullscreen);
        window.Present();
        // Counted after Present, so the first frame shown is 1 and the picture of frame 90 is the
        // 90th one the window showed.
        ++frame;
        if (shots.frames.count(frame) && !Save(window.Capture(), shots.PathFor(frame))) failed = true;
    }
    // At frame 0 the window was closed before anything was presented, so there is nothing to
    // capture.
    if (shots.Wanted() && shots.frames.empty() && frame > 0 && !Save(window.Capture(), shots.path)) failed = true;
    if (shots.Wanted() && ReportMissedFrames(shots, frame)) failed = true;
    // Taken down in the reverse order of the set-up: the outside players were created on the
    // world, and the world uses the trace. The file is closed last, so that a write error from any
    // part of the run still counts in the status.
    outside.reset();
    world.reset();
    if (const std::string error = traceFile.Close(); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        failed = true;
    }
    return failed ? 1 : 0;
}

#endif
