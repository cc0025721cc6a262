// Whole rounds headless: the real configuration, zero turn delays, one thread.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameWorld.h"
#include "game/MatchTable.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/World.h"

namespace {

// `logicOnly`: the arena's documents, without the presentation scene files.
std::unique_ptr<MatchTable> Table(const std::string& teamA, const std::string& teamB, bool logicOnly) {
    std::vector<engine::ConfigError> configErrors;
    static const std::vector<engine::ConfigDocument> full = ReadWorldDocuments(DOMINOES_CONFIG_DIR, configErrors);
    static const std::vector<engine::ConfigDocument> logic = LogicOnlyWorldDocuments(DOMINOES_CONFIG_DIR, configErrors);
    const std::vector<engine::ConfigDocument>& documents = logicOnly ? logic : full;
    MatchSetup setup;
    setup.teamA = teamA;
    setup.teamB = teamB;
    std::vector<std::string> errors;
    auto table = MatchTable::Create(documents, setup, errors);
    if (table) table->World().GetLog().SetEcho(false);
    return table;
}

// Plays whole matches one after another on one table and counts the rounds.
// `renew`: the next round renews the scene in place, or builds it anew.
void PlayRounds(benchmark::State& state, const char* teamA, const char* teamB, bool logicOnly = false,
                bool renew = true) {
    auto table = Table(teamA, teamB, logicOnly);
    if (!table) {
        state.SkipWithError("the configuration does not load");
        return;
    }
    table->World().SetRenewScenesInPlace(renew);
    MatchRunOptions run;
    int64_t rounds = 0, frames = 0;
    for (auto _ : state) {
        const MatchOutcome outcome = table->PlayMatch(run);
        rounds += outcome.tally.rounds;
        frames += outcome.frames;
        ++run.seed;
    }
    state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
    state.counters["frames/round"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(rounds > 0 ? rounds : 1));
    state.counters["rounds/match"] =
        benchmark::Counter(static_cast<double>(rounds) / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK_CAPTURE(PlayRounds, HardVsHard, "hard", "hard")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayRounds, FirstPlayable, "firstPlayable", "firstPlayable")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayRounds, ArenaHardVsHard, "hard", "hard", true)->Unit(benchmark::kMicrosecond);
// The same matches with the scene built anew every round, for the ratio.
BENCHMARK_CAPTURE(PlayRounds, HardVsHardRebuilt, "hard", "hard", false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayRounds, ArenaHardVsHardRebuilt, "hard", "hard", true, false)->Unit(benchmark::kMicrosecond);
