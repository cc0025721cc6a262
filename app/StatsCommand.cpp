/*
 * Resolves the data folder, reads the saved statistics from it and prints them to stdout, as JSON
 * or as lines of text. Failures go to stderr with their own exit status, so stdout carries
 * statistics only.
 */
#include "StatsCommand.h"

#include "SettingsCommand.h"

#include <cstdio>

#include "game/PlayerStatistics.h"

int RunStatsCommand(const StatsCommand& stats) {
    const std::string folder = ResolveDataFolder(stats.dataDirectory);
    // Stops here because an empty folder would make the path below start at the file system's
    // root, "/" plus the file name.
    if (folder.empty()) {
        std::fprintf(stderr, "No data folder: set HOME or XDG_DATA_HOME, or give --data-dir\n");
        return 2;
    }
    PlayerStatistics s;
    // An empty string means the read succeeded; nothing has been printed before this point.
    if (const std::string error =
            player_statistics::ReadFile(folder + "/" + std::string(player_statistics::kFileName), s);
        !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (stats.json) {
        std::printf("%s", player_statistics::Serialize(s, true).c_str());
        return 0;
    }
    std::printf("Matches played: %d (won %d, lost %d)\n", s.matchesPlayed, s.matchesWon, s.matchesLost);
    for (const auto& [level, l] : s.byLevel)
        std::printf("  against %s: played %d, won %d, lost %d\n", level.c_str(), l.played, l.won, l.lost);
    std::printf("Winning streak: %d now, %d at best\n", s.currentStreak, s.bestStreak);
    std::printf("Rounds won: %d (capicuas %d, locked games %d), %.1f points each\n", s.roundsWon, s.capicuas,
                s.lockedWon, s.AverageRoundPoints());
    std::printf("Largest match win: %d points\n", s.largestWin);
    std::printf("Daily deals: played %d, won %d\n", s.daily.played, s.daily.won);
    return 0;
}
