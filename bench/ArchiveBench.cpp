// What opening the list of recent matches costs: every kept record (the
// archive's full 100) read and checked, newest first, as the list does each
// time it is shown.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/MatchArchive.h"

namespace {

// A long match's record: 240 moves, more than most matches to 200 make.
MatchJournal LongMatch(uint64_t seed) {
    MatchJournal j;
    j.seed = seed;
    j.partner = j.opponents = "hard";
    j.human = j.finished = true;
    j.scores = {203, 150};
    for (int i = 0; i < 240; ++i) {
        JournalMove m;
        m.seat = i % 4;
        m.pass = i % 7 == 3;
        m.tile = {i % 7, (i / 7) % 7};
        m.end = i % 2;
        j.moves.push_back(m);
    }
    return j;
}

void BM_ReadKeptMatches(benchmark::State& state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("dominoes-bench-archive-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    for (uint64_t i = 0; i < match_archive::kKept; ++i)
        if (!match_archive::Keep(data, LongMatch(i)).empty()) state.SkipWithError("cannot keep a record");
    size_t read = 0;
    for (auto _ : state) {
        std::vector<std::string> skipped;
        read = match_archive::ReadNewestFirst(data, skipped).size();
        benchmark::DoNotOptimize(read);
    }
    state.counters["records"] = static_cast<double>(read);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ReadKeptMatches)->Unit(benchmark::kMillisecond);

}  // namespace
