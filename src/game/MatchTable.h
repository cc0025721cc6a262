#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/DecisionClock.h"
#include "game/MatchTraceSO.h"
#include "model/DominoValues.h"

namespace engine {
class World;
struct ConfigDocument;
}  // namespace engine
class HumanTurnPlayStrategySO;
class MatchJournalSO;
class OutsideSeats;
struct OutsideFaultCounts;
class PlayerTurnPlayProcessorSO;
class TurnPlayStrategySO;

// The human seat's moves for a headless match, one per turn in which the seat
// can play (passes are automatic). Text form, one move a line:
//   6-6 0      # the tile, then the index of the end to play on (0 or 1)
// Blank lines and everything after '#' are ignored. The tile's numbers may
// come in either order; for a round's first tile either end will do.
struct ScriptedMove {
    DominoValues tile{0, 0};
    int end = 0;
    int line = 0;  // where it was written, for messages
};
struct MoveScript {
    std::vector<ScriptedMove> moves;
};
// False with `error` naming the line when the text is not a script.
bool ParseMoveScript(const std::string& text, MoveScript& script, std::string& error);

// Who plays: the computer player of each team, by the id of its
// TurnPlayStrategySO asset, or "exec:PROGRAM ARG..." for a program outside
// the game (one process per seat). Unset: the configured one (team A's is
// seat 2's, team B's seat 1's); a name that is given must name a player.
struct MatchSetup {
    std::optional<std::string> teamA;
    std::optional<std::string> teamB;
    // Sets the shared turn and round delays to 0 (headless speed).
    bool zeroDelays = true;
    // How long an outside player may think about one move.
    int botTimeoutMs = 1000;
};

struct MatchRunOptions {
    uint64_t seed = 1;
    // Stop after the first round's end instead of the match's.
    bool untilRound = false;
    // Stop after this many frames whatever happened; -1: a safety cap only.
    long maxFrames = -1;
    float frameSeconds = 1.0f / 60.0f;
    // Seat 0's moves; null: seat 0 is played by team A's computer player.
    const MoveScript* script = nullptr;
    // Seat 0 is the human, moved by the world's pointer input (a scripted
    // HeadlessInput): its turns wait for drags.
    bool humanByPointer = false;
    // Someone at the screen closes what covers the table (settings, adverts),
    // so covers hold the game; without, they hold nothing. A human moved by
    // the pointer is at the screen whatever this says.
    bool attended = false;
    // Called after every frame with its number (1 for the first): screenshots.
    std::function<void(engine::World&, long)> afterFrame;
    // A journal being replayed (MatchJournalSO::BeginReplay before the match):
    // while it replays, seat 0's saved moves are made for it, by a human
    // seat when the saved match had one.
    MatchJournalSO* journal = nullptr;
};

struct MatchOutcome {
    // FrameCap: stopped at the frames asked for (MatchRunOptions::maxFrames).
    // Stalled: no maximum was asked and the match ran past any real match's
    // length without ending: the configuration or the input left it stuck.
    // OutsidePlayerFailed: a program playing a seat could not be started,
    // exited or stopped reading; `error` says which and how.
    // ResumeFailed: the replayed match did not come out as it was saved.
    enum class End { Match, Round, FrameCap, Stalled, ScriptError, OutsidePlayerFailed, ResumeFailed };
    End end = End::FrameCap;
    MatchTally tally;
    std::array<int, 2> scores{0, 0};
    long frames = 0;
    std::string error;  // ScriptError, OutsidePlayerFailed: what went wrong
};

// One world set up to play matches headless, again and again: configuration
// is read once, every round renews the Game scene in place from the loaded data.
// Not thread-safe; use one table per thread (nothing is shared between them).
class MatchTable {
public:
    // Null with `errors` filled when the configuration is broken or a team
    // names no computer player.
    static std::unique_ptr<MatchTable> Create(const std::vector<engine::ConfigDocument>& documents,
                                              const MatchSetup& setup, std::vector<std::string>& errors);
    ~MatchTable();

    // Plays one match from `options.seed`; the result depends only on the
    // seed and the setup, not on the matches played before on this table.
    MatchOutcome PlayMatch(const MatchRunOptions& options);

    // From now on a computer player (team A's) plays seat 0: a saved match
    // continued with nobody to make the human's moves.
    void PlaySeatZeroByComputer();

    engine::World& World() { return *world_; }
    MatchTraceSO& Trace() { return *trace_; }
    const std::string& TeamName(int team) const { return teamNames_[static_cast<size_t>(team)]; }
    // Answers of outside players replaced by a legal move, over every match
    // played on this table.
    OutsideFaultCounts OutsideFaults() const;
    // Times every computer decision from now on (see DecisionClock); the
    // times of a team's seats, empty until enabled.
    void EnableDecisionTiming();
    DecisionTimes DecisionTimesOfTeam(int team) const;

private:
    MatchTable() = default;
    bool ApplyScriptedMove(const MoveScript& script, size_t& next, std::string& error);
    bool ApplyMove(DominoValues tileValues, int endIndex, const std::string& what, std::string& error);

    std::unique_ptr<engine::World> world_;
    std::shared_ptr<DecisionClock> decisionClock_;
    MatchTraceSO* trace_ = nullptr;
    std::array<PlayerTurnPlayProcessorSO*, 4> processors_{};
    std::array<TurnPlayStrategySO*, 4> seatPlayers_{};
    std::unique_ptr<OutsideSeats> outside_;
    std::array<std::string, 2> teamNames_;
    HumanTurnPlayStrategySO* human_ = nullptr;
    bool sceneLoaded_ = false;
};

// Every TurnPlayStrategySO asset that can play a computer seat, by id (the
// seats that outside programs play are not among them).
std::vector<std::string> ComputerPlayerNames(const engine::World& world);
