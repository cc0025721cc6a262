/*
 * Keeps the person's statistics in memory and writes them out after each change. Enable loads the
 * file and switches counting on; from then on the round and match operations update stats_ and
 * call Save. While counting is off or a saved match is replayed, those two return without changing
 * or writing anything.
 */
#include "game/PlayerStatisticsSO.h"

#include "game/MatchJournalSO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/PlayerTeamEnumSO.h"
#include "model/RoundEndInformationContainerSO.h"
#include "model/Variables.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

// Without a journal there is no replay to detect, so an enabled object counts.
bool PlayerStatisticsSO::Counting() const { return enabled_ && !(matchJournal && matchJournal->Replaying()); }

void PlayerStatisticsSO::RecordRoundEnd(const std::string& kind) {
    // Only rounds won by the person's team count; a lost round changes nothing and is not written.
    if (!Counting() || !roundEndInformation || roundEndInformation->roundWinningTeam != playerTeam) return;
    ++stats_.roundsWon;
    if (kind == "capicua") ++stats_.capicuas;
    if (kind == "locked") ++stats_.lockedWon;
    // The points of the round are the totals of all the hands added up, so the hands must still
    // hold their tiles when this runs.
    for (const DominoesRuntimeSetSO* hand : hands)
        if (hand) stats_.roundPoints += hand->GetCurrentSetTotalScore();
    Save();
}

void PlayerStatisticsSO::RecordMatchEnd() {
    if (!Counting()) return;
    const int ours = playerTeamScore ? playerTeamScore->Value() : 0;
    const int theirs = otherTeamScore ? otherTeamScore->Value() : 0;
    // The match goes to the team that received the last round's points.
    const bool won = roundEndInformation ? roundEndInformation->roundWinningTeam == playerTeam : ours > theirs;
    const std::string level = matchJournal ? matchJournal->Journal().opponents : "";
    // The map creates a zeroed entry the first time a level is met. A match without a known level
    // is filed under "unknown".
    PlayerStatistics::Level& byLevel = stats_.byLevel[level.empty() ? "unknown" : level];
    ++stats_.matchesPlayed;
    ++byLevel.played;
    const bool daily = matchJournal && matchJournal->Journal().daily;
    if (daily) {
        ++stats_.daily.played;
        if (won) ++stats_.daily.won;
    }
    if (won) {
        ++stats_.matchesWon;
        ++byLevel.won;
        ++stats_.currentStreak;
        stats_.bestStreak = std::max(stats_.bestStreak, stats_.currentStreak);
        // A win at 205 to 120 gives a margin of 85, kept only if it beats the earlier best. Should
        // the last round's winner be behind in score, the margin is negative and the record stays.
        stats_.largestWin = std::max(stats_.largestWin, ours - theirs);
    } else {
        ++stats_.matchesLost;
        ++byLevel.lost;
        stats_.currentStreak = 0;
    }
    Save();
}

void PlayerStatisticsSO::Reset() {
    // Works even while counting is off; with a path set, the zeroed record replaces the file at
    // once.
    stats_ = PlayerStatistics{};
    Save();
}

void PlayerStatisticsSO::Enable(const std::string& path) {
    enabled_ = true;
    path_ = path;
    if (path.empty()) return;
    // Read into a separate record: a missing file gives zeroes, while a damaged one leaves stats_
    // as it was.
    PlayerStatistics read;
    lastError_ = player_statistics::ReadFile(path, read);
    if (lastError_.empty())
        stats_ = read;
    else
        GetWorld().GetLog().Error(lastError_ +
                                  " (counting starts again; the file is replaced at the next round's end)");
}

void PlayerStatisticsSO::Save() {
    // An empty path means the counts live in memory only.
    if (path_.empty()) return;
    lastError_ = player_statistics::WriteFile(path_, stats_);
    if (!lastError_.empty()) GetWorld().GetLog().Error(lastError_);
}

void PlayerStatisticsSO::Register(engine::TypeRegistry& registry) {
    using Self = PlayerStatisticsSO;
    // The configuration refers to fields and operations by these strings, so renaming one means
    // changing the configuration with it.
    registry.Asset<Self>("PlayerStatisticsSO")
        .Field("roundEndInformation", &Self::roundEndInformation)
        .Field("playerTeam", &Self::playerTeam)
        .Field("hands", &Self::hands)
        .Field("playerTeamScore", &Self::playerTeamScore)
        .Field("otherTeamScore", &Self::otherTeamScore)
        .Field("matchJournal", &Self::matchJournal)
        .Operation("RecordRoundEnd", &Self::RecordRoundEnd)
        .Operation("RecordMatchEnd", &Self::RecordMatchEnd)
        .Operation("Reset", &Self::Reset);
}
