#include "ArenaCommand.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <thread>
#include <vector>

#include "ArenaPrinter.h"
#include "ArenaRun.h"
#include "ArenaSummary.h"
#include "game/GameWorld.h"
#include "platform/engine/ConfigLoader.h"

int RunArenaCommand(const ArenaCommand& arena, const std::filesystem::path& configDirectory) {
    std::vector<engine::ConfigError> readErrors;
    const std::vector<engine::ConfigDocument> documents = arena.fullScene
                                                              ? ReadWorldDocuments(configDirectory, readErrors)
                                                              : LogicOnlyWorldDocuments(configDirectory, readErrors);
    if (!readErrors.empty()) {
        for (const auto& e : readErrors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
        return 2;
    }
    const long total = arena.matches;
    if (arena.seed > std::numeric_limits<uint64_t>::max() - static_cast<uint64_t>(total - 1)) {
        std::fprintf(
            stderr, "--seed: with %ld matches the seeds go past %llu; the first seed can be at most %llu\n", total,
            static_cast<unsigned long long>(std::numeric_limits<uint64_t>::max()),
            static_cast<unsigned long long>(std::numeric_limits<uint64_t>::max() - static_cast<uint64_t>(total - 1)));
        return 2;
    }
    const MatchSetup setup{arena.teamA, arena.teamB, true, arena.botTimeoutMs};
    const int threads = static_cast<int>(
        std::min<long>(total, arena.threads > 0 ? arena.threads : std::max(1u, std::thread::hardware_concurrency())));

    ArenaRun run(documents, setup, total, arena.seed, threads);
    std::vector<std::string> errors;
    if (!run.Prepare(errors)) {
        for (const auto& e : errors) std::fprintf(stderr, "arena: %s\n", e.c_str());
        return 2;
    }
    switch (run.Play(isatty(STDERR_FILENO) != 0)) {
        case ArenaRun::Status::TableFailed: std::fprintf(stderr, "arena: a table could not be set up\n"); return 2;
        case ArenaRun::Status::OutsidePlayerFailed:
            std::fprintf(stderr, "arena: stopped: %s\n", run.OutsideFailure().c_str());
            return 1;
        case ArenaRun::Status::Played: break;
    }
    const ArenaSummary summary = ArenaSummary::Of(run.Result());
    const ArenaPrinter printer(stdout);
    if (arena.json)
        printer.PrintJson(summary);
    else
        printer.PrintTable(summary);
    if (summary.unfinished) {
        std::fprintf(stderr, "arena: %ld match(es) did not finish\n", summary.unfinished);
        return 1;
    }
    return 0;
}
