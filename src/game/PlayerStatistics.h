#pragma once

#include <map>
#include <string>
#include <string_view>

// The record of the matches the person played, kept in stats.json of the
// data folder:
//   {"format": 1, "matches_played": 3, "matches_won": 2, "matches_lost": 1,
//    "by_level": {"hard": {"played": 3, "won": 2, "lost": 1}},
//    "current_streak": 1, "best_streak": 2, "rounds_won": 17, "capicuas": 1,
//    "locked_won": 2, "round_points": 640, "largest_win": 85,
//    "daily": {"matches_played": 1, "matches_won": 1}}
// The streak counts matches won in a row; round points are the points of the
// rounds won (their average is round_points / rounds_won); the largest win
// is the biggest winning margin of a match. The day's deals count like any
// match and, apart, in "daily" (a file written before it had one reads as
// no daily deal played).
struct PlayerStatistics {
    struct Level {
        int played = 0, won = 0, lost = 0;
        bool operator==(const Level&) const = default;
    };
    int matchesPlayed = 0, matchesWon = 0, matchesLost = 0;
    std::map<std::string, Level> byLevel;
    int currentStreak = 0, bestStreak = 0;
    int roundsWon = 0, capicuas = 0, lockedWon = 0;
    long long roundPoints = 0;
    int largestWin = 0;
    struct Daily {
        int played = 0, won = 0;
        bool operator==(const Daily&) const = default;
    };
    Daily daily;

    bool operator==(const PlayerStatistics&) const = default;
    // Points per round won, 0 before any.
    double AverageRoundPoints() const { return roundsWon > 0 ? static_cast<double>(roundPoints) / roundsWon : 0; }
};

namespace player_statistics {

inline constexpr std::string_view kFileName = "stats.json";
inline constexpr size_t kMaxFileSize = 64 * 1024;

// The file's form; `forPeople` adds average_round_points (the `stats --json` output).
std::string Serialize(const PlayerStatistics& stats, bool forPeople = false);
bool Parse(std::string_view text, PlayerStatistics& stats, std::string& error);
// "" when read (or missing: `stats` unchanged), else what was wrong, naming the file.
std::string ReadFile(const std::string& path, PlayerStatistics& stats);
std::string WriteFile(const std::string& path, const PlayerStatistics& stats);

}  // namespace player_statistics
