#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// `dominoes arena --matches N --seed S --threads T --team-a NAME --team-b NAME
// [--json]`: plays N computer-only matches, match i from seed S+i, on T
// tables (ArenaRun), and prints (ArenaPrinter) how often each team won with a
// 95% interval, how rounds ended and how fast it went (ArenaSummary). The
// results do not depend on T; only the timing does.
struct ArenaCommand {
    static constexpr long kMaxMatches = 100'000'000;
    static constexpr int kMaxThreads = 1024;

    long matches = 1000;
    uint64_t seed = 1;
    int threads = 0;  // 0: one per core
    std::string teamA = "hard";
    std::string teamB = "hard";
    bool json = false;
    int botTimeoutMs = 1000;  // how long an outside player may think about a move
    // Build every round's scene with its presentation too (as the game does);
    // by default the arena plays from the logic-only documents.
    bool fullScene = false;
};

// Returns the exit status: 2 for bad arguments or a broken configuration, 1
// when a match could not be finished or a program playing a seat failed.
int RunArenaCommand(const ArenaCommand& arena, const std::filesystem::path& configDirectory);
