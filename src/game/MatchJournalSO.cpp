/*
 * Records the plays and passes of a match and writes them to disk after a turn ends, or checks
 * them against a saved match that is being played again. mode_ steers both paths: RecordPlay and
 * RecordPass build a JournalMove and hand it to Note, which appends it while Recording and
 * compares it while Replaying. SaveAfterTurn then writes the file, or counts the ended turn and
 * turns the replay into a recording once as many turns have ended as moves were saved. New matches
 * run through StartFromSeed, which seeds the world's random numbers before BeginRecording resets
 * the journal.
 */
#include "game/MatchJournalSO.h"

#include <filesystem>
#include <utility>

#include "game/DailyDeal.h"
#include "game/MatchArchive.h"
#include "game/MatchChoicesSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/TableCoverSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"
#include "model/TurnOrderRecordSO.h"
#include "model/Variables.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

// The position in `seats` of the player whose turn it is; -1 without a turn record or when that
// player is not listed. The moves are stored with this number, so the order of `seats` is part of
// the saved format.
int MatchJournalSO::SeatOnTurn() const {
    if (!turnOrderRecord) return -1;
    for (size_t i = 0; i < seats.size(); ++i)
        if (seats[i] == turnOrderRecord->currentTurnPlayer) return static_cast<int>(i);
    return -1;
}

// Has to run while the turn record still names the player who made the move. A decision without a
// tile leaves the tile at 0-0, and a side missing from `tableSides` leaves the end at 0.
void MatchJournalSO::RecordPlay(TurnPlayDecision turnPlayDecision) {
    if (mode_ == Mode::Idle) return;
    JournalMove move;
    move.seat = SeatOnTurn();
    if (const DominoTileValues* tile = turnPlayDecision.DominoTile()) move.tile = tile_numbers::Values(tile);
    for (size_t i = 0; i < tableSides.size(); ++i)
        if (tableSides[i] == turnPlayDecision.TableSide()) move.end = static_cast<int>(i);
    Note(move);
}

void MatchJournalSO::RecordPass() {
    if (mode_ == Mode::Idle) return;
    JournalMove move;
    move.seat = SeatOnTurn();
    move.pass = true;
    Note(move);
}

// In a replay the first difference is kept and later ones do not overwrite it. With three saved
// moves and seen_ at 1, a differing move is reported as "move 2"; a fourth move would be reported
// against "none".
void MatchJournalSO::Note(const JournalMove& move) {
    if (mode_ == Mode::Recording) {
        journal_.moves.push_back(move);
        return;
    }
    // Replaying: the same move must come again.
    if (replayError_.empty() && (seen_ >= journal_.moves.size() || !(journal_.moves[seen_] == move)))
        replayError_ = "move " + std::to_string(seen_ + 1) + " came out as \"" + move.ToString() + "\", saved as \"" +
                       (seen_ < journal_.moves.size() ? journal_.moves[seen_].ToString() : std::string("none")) + "\"";
    ++seen_;
    // The callback is taken out of its member before it is called, so it cannot run a second time.
    if (seen_ == journal_.moves.size() && onLastMove_) std::exchange(onLastMove_, nullptr)();
}

void MatchJournalSO::SaveAfterTurn() {
    if (mode_ == Mode::Recording) {
        Save();
        return;
    }
    // The count goes up only while Replaying, because the first test cuts the expression short
    // when Idle. With three saved moves the calls that bring it to 1 and 2 return here, and the
    // one that brings it to 3 goes on.
    if (mode_ != Mode::Replaying || ++turnsEnded_ < journal_.moves.size()) return;
    // The state is switched before onCaughtUp_ runs, so the callback already finds Replaying()
    // false. Nothing is written here; the next save comes with the next recorded turn or the match
    // end.
    mode_ = Mode::Recording;
    replaying_ = false;
    if (tableCover) tableCover->SetAttended(wasAttended_);
    if (onCaughtUp_) onCaughtUp_();
}

void MatchJournalSO::RecordMatchEnd() {
    if (mode_ != Mode::Recording) return;
    journal_.finished = true;
    SetInProgress(false);
    // A missing score variable counts as 0. The scores have to be in place before Save and the
    // archive copy below.
    journal_.scores = {teamAScore ? teamAScore->Value() : 0, teamBScore ? teamBScore->Value() : 0};
    Save();
    // A person's finished match is kept for review beside the last ones.
    if (journal_.human && !path_.empty())
        if (const std::string error = match_archive::Keep(std::filesystem::path(path_).parent_path(), journal_);
            !error.empty())
            GetWorld().GetLog().Error(error + " (the match is not kept for review)");
}

MatchJournal MatchJournalSO::HeaderFromChoices() const {
    MatchJournal header;
    if (matchChoices) {
        const MatchChoicesSO::Players players = matchChoices->ChosenPlayers();
        header.partner = players.partner;
        header.opponents = players.opponents;
        header.target = players.target;
    }
    return header;
}

void MatchJournalSO::StartNewMatch() {
    uint64_t seed = 0;
    // The seed set beforehand serves one match; after that, seeds are drawn again.
    if (nextNewMatchSeed_) {
        seed = *nextNewMatchSeed_;
        nextNewMatchSeed_.reset();
    } else {
        // Two 32-bit draws fill the halves of the seed: an upper 1 and a lower 2 make 4294967298.
        // The cast comes before the shift because a 32-bit value cannot be shifted by 32.
        seed = (static_cast<uint64_t>(GetWorld().GetRandom().NextU32()) << 32) | GetWorld().GetRandom().NextU32();
    }
    StartFromSeed(seed, HeaderFromChoices());
}

void MatchJournalSO::StartDailyDeal() {
    MatchJournal header = HeaderFromChoices();
    header.daily = true;
    StartFromSeed(daily_deal::TodaysSeed(), header);
}

void MatchJournalSO::StartSeededMatch(uint64_t seed) { StartFromSeed(seed, HeaderFromChoices()); }

void MatchJournalSO::ReplayDeal() {
    if (mode_ == Mode::Idle) {
        StartNewMatch();
        return;
    }
    // The same deal again is a match of its own, not the day's deal.
    MatchJournal header = journal_;
    header.daily = false;
    StartFromSeed(journal_.seed, header);
}

void MatchJournalSO::StartFromSeed(uint64_t seed, const MatchJournal& header) {
    // Seeding here discards the effect of earlier draws, so the deal follows from the seed alone.
    GetWorld().GetRandom().Seed(seed);
    MatchJournal started = header;
    started.seed = seed;
    started.human = true;
    started.scores = {0, 0};
    BeginRecording(path_, started);
}

void MatchJournalSO::BeginRecording(const std::string& path, const MatchJournal& header) {
    path_ = path;
    journal_ = header;
    journal_.moves.clear();
    journal_.finished = false;
    mode_ = Mode::Recording;
    replaying_ = false;
    replayError_.clear();
    offered_ = false;
    SetInProgress(true);
}

void MatchJournalSO::BeginReplay(const std::string& path, const MatchJournal& journal, std::function<void()> onCaughtUp,
                                 std::function<void()> onLastMove) {
    path_ = path;
    journal_ = journal;
    seen_ = turnsEnded_ = 0;
    replayError_.clear();
    onCaughtUp_ = std::move(onCaughtUp);
    onLastMove_ = std::move(onLastMove);
    // With no saved moves there is no turn end to wait for, so this starts as a recording and both
    // callbacks run below, onLastMove_ first.
    mode_ = journal.moves.empty() ? Mode::Recording : Mode::Replaying;
    replaying_ = mode_ == Mode::Replaying;
    offered_ = false;
    SetInProgress(true);
    if (replaying_ && tableCover) {
        // Remembered so that SaveAfterTurn can put it back when the replay has caught up.
        wasAttended_ = tableCover->Attended();
        tableCover->SetAttended(false);
    }
    if (!replaying_ && onLastMove_) std::exchange(onLastMove_, nullptr)();
    if (!replaying_ && onCaughtUp_) onCaughtUp_();
}

void MatchJournalSO::RequestContinue() {
    if (offered_) continueRequested_ = true;
}

void MatchJournalSO::OfferToContinue(const MatchJournal& saved) {
    offeredJournal_ = saved;
    offered_ = true;
    SetInProgress(true);
}

bool MatchJournalSO::TakeContinueRequest() {
    const bool asked = continueRequested_;
    continueRequested_ = false;
    return asked;
}

void MatchJournalSO::SetInProgress(bool inProgress) {
    if (matchInProgress) matchInProgress->SetSOValue(inProgress);
}

void MatchJournalSO::Stop() {
    mode_ = Mode::Idle;
    replaying_ = false;
}

// The pointer leads into journal_.moves, so it must not be kept once the journal grows or is
// replaced.
const JournalMove* MatchJournalSO::NextReplayedMove() const {
    if (mode_ != Mode::Replaying || seen_ >= journal_.moves.size()) return nullptr;
    return &journal_.moves[seen_];
}

// A run of failed saves is logged once; a successful save clears the flag, so a later failure is
// logged again.
void MatchJournalSO::Save() {
    if (path_.empty()) return;
    lastSaveError_ = match_journal::WriteFile(path_, journal_);
    if (lastSaveError_.empty()) {
        saveFailureReported_ = false;
    } else if (!saveFailureReported_) {
        saveFailureReported_ = true;
        GetWorld().GetLog().Error(lastSaveError_ + " (the match goes on unsaved)");
    }
}

void MatchJournalSO::Register(engine::TypeRegistry& registry) {
    using Self = MatchJournalSO;
    registry.Asset<Self>("MatchJournalSO")
        .Field("turnOrderRecord", &Self::turnOrderRecord)
        .Field("seats", &Self::seats)
        .Field("tableSides", &Self::tableSides)
        .Field("teamAScore", &Self::teamAScore)
        .Field("teamBScore", &Self::teamBScore)
        .Field("matchChoices", &Self::matchChoices)
        .Field("matchInProgress", &Self::matchInProgress)
        .Field("tableCover", &Self::tableCover)
        .Operation("RecordPlay", &Self::RecordPlay)
        .Operation("RecordPass", &Self::RecordPass)
        .Operation("SaveAfterTurn", &Self::SaveAfterTurn)
        .Operation("RecordMatchEnd", &Self::RecordMatchEnd)
        .Operation("StartNewMatch", &Self::StartNewMatch)
        .Operation("ReplayDeal", &Self::ReplayDeal)
        .Operation("StartDailyDeal", &Self::StartDailyDeal)
        .Operation("RequestContinue", &Self::RequestContinue);
}
