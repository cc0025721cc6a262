#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/MatchJournal.h"
#include "model/TurnPlayDecision.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class MatchChoicesSO;
class PlayerSeatEnumSO;
class TableSideEnumSO;
class TurnOrderRecordSO;
class BoolVariableSO;
class IntVariableSO;
class TableCoverSO;

// Keeps the match in progress in the data folder: every play and pass as the
// flow announces it, saved after every completed turn, so that a closed
// window, a crash or a power cut loses at most the turn being played. It
// also replays a saved match: the moves it sees must be the saved ones,
// and once the last saved turn has ended it says so (the program then shows
// the game and writes the trace again) and records on from there.
//
// Idle (records nothing) until the program starts a journal.
class MatchJournalSO : public engine::DataAsset {
public:
    TurnOrderRecordSO* turnOrderRecord = nullptr;
    // Seat and end numbers are indices into these.
    std::vector<PlayerSeatEnumSO*> seats;
    std::vector<TableSideEnumSO*> tableSides;
    // The scores written into a finished journal.
    IntVariableSO* teamAScore = nullptr;
    IntVariableSO* teamBScore = nullptr;
    // Where a match started from the new-match screen takes its players and
    // winning score.
    MatchChoicesSO* matchChoices = nullptr;
    // Set while a match is being played or waits to be continued; the menu
    // asks before abandoning it.
    BoolVariableSO* matchInProgress = nullptr;
    // Covers hold nothing while a match is replayed: nobody sees its adverts.
    TableCoverSO* tableCover = nullptr;

    // The flow's moments, connected in the Game scene.
    void RecordPlay(TurnPlayDecision turnPlayDecision);
    void RecordPass();
    void SaveAfterTurn();
    void RecordMatchEnd();
    // A match started by the player (the new-match screen's Play): a seed
    // drawn from the world's numbers seeds the match, and a journal with the
    // current choices is kept when the program gave a file.
    void StartNewMatch();
    // The next StartNewMatch deals from `seed` instead of drawing one: the
    // window's --seed, so the player's first match is the deal it names.
    void DealNextNewMatchFrom(uint64_t seed) { nextNewMatchSeed_ = seed; }
    // "Play this deal again": a new match from the seed of the match last
    // recorded, with its players and winning score (the rules and players it
    // was played with are still applied); a new match when none was recorded.
    void ReplayDeal();
    // The menu's daily deal: today's match (its seed made from the date, see
    // DailyDeal.h) with the current choices, counted apart in the statistics.
    void StartDailyDeal();
    // A match from a seed the player typed (the menu's seed entry): the
    // current choices and that seed, the same deal as --seed gives.
    void StartSeededMatch(uint64_t seed);
    // The menu's Continue: asks the program to continue the saved match
    // offered at start (nothing when none is offered).
    void RequestContinue();

    // The saved match offered for Continue at start.
    void OfferToContinue(const MatchJournal& saved);
    const MatchJournal* Offered() const { return offered_ ? &offeredJournal_ : nullptr; }
    // True once after the player asked to continue the offered match.
    bool TakeContinueRequest();

    // Records into `path` ("" keeps it in memory only) from `journal`'s header on.
    void BeginRecording(const std::string& path, const MatchJournal& header);
    // Replays `journal`, whose moves are checked as they come again;
    // `onLastMove` runs once its last saved move is made again (what follows
    // it, a bonus of that move too, is new to whoever watches), `onCaughtUp`
    // inside the end of that move's turn. Recording into `path` goes on from
    // there.
    void BeginReplay(const std::string& path, const MatchJournal& journal, std::function<void()> onCaughtUp,
                     std::function<void()> onLastMove = {});
    // The file a match started by the player is kept in; "" for none.
    void SetFile(const std::string& path) { path_ = path; }
    void Stop();

    bool Replaying() const { return replaying_; }
    // While replaying: the next saved move, null when all were seen.
    const JournalMove* NextReplayedMove() const;
    // A replayed move that differed from the saved one; "" while none did.
    const std::string& ReplayError() const { return replayError_; }
    const MatchJournal& Journal() const { return journal_; }
    const std::string& LastSaveError() const { return lastSaveError_; }
    std::string FilePath() const { return path_; }

    static void Register(engine::TypeRegistry& registry);

private:
    MatchJournal HeaderFromChoices() const;
    void StartFromSeed(uint64_t seed, const MatchJournal& header);
    void Note(const JournalMove& move);
    void SetInProgress(bool inProgress);
    void Save();
    int SeatOnTurn() const;

    enum class Mode { Idle, Recording, Replaying };
    Mode mode_ = Mode::Idle;
    bool replaying_ = false;
    MatchJournal journal_;
    std::string path_;
    size_t seen_ = 0;        // moves seen since the replay began
    size_t turnsEnded_ = 0;  // turns ended since the replay began
    std::function<void()> onCaughtUp_, onLastMove_;
    std::string replayError_;
    std::string lastSaveError_;
    bool saveFailureReported_ = false;
    bool offered_ = false, continueRequested_ = false;
    std::optional<uint64_t> nextNewMatchSeed_;
    MatchJournal offeredJournal_;
    bool wasAttended_ = true;
};
