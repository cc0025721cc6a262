// The computer players' costs: one decision of the state machine (with its
// percentiles, over the positions of real matches), arena throughput against
// the number of threads, and the memory one match world takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "HeapCounter.h"
#include "ai/AIBrainSO.h"
#include "ai/AITurnPlayStrategySO.h"
#include "ai/PlayerStateSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "flow/PlayerTurnPlayProcessorSO.h"
#include "game/GameWorld.h"
#include "game/MatchTable.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/World.h"

namespace {

const std::vector<engine::ConfigDocument>& Documents() {
    static const std::vector<engine::ConfigDocument> docs = [] {
        std::vector<engine::ConfigError> errors;
        auto read = ReadWorldDocuments(DOMINOES_CONFIG_DIR, errors);
        for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
        if (!errors.empty()) std::abort();
        return read;
    }();
    return docs;
}

std::unique_ptr<MatchTable> Table(const std::string& a, const std::string& b) {
    std::vector<std::string> errors;
    auto table = MatchTable::Create(Documents(), {a, b, true}, errors);
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!table) std::abort();
    table->World().GetLog().SetEcho(false);
    return table;
}

MatchRunOptions Seed(uint64_t seed) {
    MatchRunOptions options;
    options.seed = seed;
    return options;
}

// Plays like the wrapped computer player, but first times the state
// machine's turn for the same position alone (and puts the memory's state
// back, so the real turn that follows makes the same transition).
class TimedDecisionStrategy : public TurnPlayStrategySO {
public:
    TimedDecisionStrategy(AITurnPlayStrategySO* inner, AIBrainSO* brain, PlayerStateSO* start)
        : inner_(inner), brain_(brain), start_(start) {}

    void handleTurnPlay(DominoesRuntimeSetSO* hand, SeatMemorySO* seatMemory, GameEventSO* turnEnd) override {
        auto* memory = static_cast<SeatedPlayerMemorySO*>(seatMemory);
        if (!inner_->OwnsState(memory->stateMachineCurrentState)) memory->stateMachineCurrentState = start_;
        PlayerStateSO* const before = memory->stateMachineCurrentState;
        const auto t0 = std::chrono::steady_clock::now();
        auto decision = brain_->ProcessTurnForPlayer(hand, memory);
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(decision);
        nanoseconds.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
        memory->stateMachineCurrentState = before;
        inner_->handleTurnPlay(hand, memory, turnEnd);
    }

    std::vector<double> nanoseconds;

protected:
    const TurnPlayDecisionEvent& OnTurnPlayDecided() const override { return none_; }

private:
    AITurnPlayStrategySO* inner_;
    AIBrainSO* brain_;
    PlayerStateSO* start_;
    TurnPlayDecisionEvent none_;
};

double Percentile(std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const size_t i = std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())));
    return sorted[i];
}

// One decision of `hard` (transitions, then actions until one plays) in the
// positions of whole hard-against-hard matches. Counters in nanoseconds.
void BM_ComputerDecision(benchmark::State& state) {
    auto table = Table("hard", "hard");
    engine::World& world = table->World();
    TimedDecisionStrategy timed(world.Asset<AITurnPlayStrategySO>("hard"), world.Asset<AIBrainSO>("aiBrain"),
                                world.Asset<PlayerStateSO>("hardLeading"));
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // The table hands the seats their team's player at each match start.
        const MatchRunOptions options = Seed(seed++);
        MatchRunOptions withTimer = options;
        withTimer.afterFrame = [&](engine::World& w, long frame) {
            if (frame != 1) return;
            for (const char* id :
                 {"seat0TurnProcessor", "seat1TurnProcessor", "seat2TurnProcessor", "seat3TurnProcessor"})
                w.Asset<PlayerTurnPlayProcessorSO>(id)->SetTurnPlayAlgorithm(&timed);
        };
        state.ResumeTiming();
        table->PlayMatch(withTimer);
    }
    std::vector<double> ns = timed.nanoseconds;
    std::sort(ns.begin(), ns.end());
    double sum = 0;
    for (double v : ns) sum += v;
    state.counters["decisions"] = static_cast<double>(ns.size());
    state.counters["mean_ns"] = ns.empty() ? 0 : sum / static_cast<double>(ns.size());
    state.counters["p50_ns"] = Percentile(ns, 0.50);
    state.counters["p90_ns"] = Percentile(ns, 0.90);
    state.counters["p99_ns"] = Percentile(ns, 0.99);
    state.counters["p999_ns"] = Percentile(ns, 0.999);
    state.counters["max_ns"] = ns.empty() ? 0 : ns.back();
}
BENCHMARK(BM_ComputerDecision)->Unit(benchmark::kMillisecond)->Iterations(300);

// Arena throughput: T tables (one world each) play 100 matches each, hard
// against hard, as the arena does. rounds_per_second per T; divide by T
// times the one-thread figure for the scaling efficiency.
void BM_ArenaThroughput(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<MatchTable>> tables;
    for (int t = 0; t < threads; ++t) tables.push_back(Table("hard", "hard"));
    const long matches = 100L * threads;
    long rounds = 0;
    uint64_t base = 1;
    for (auto _ : state) {
        std::atomic<long> next{0}, roundCount{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                long mine = 0;
                for (long i = next++; i < matches; i = next++)
                    mine +=
                        tables[static_cast<size_t>(t)]->PlayMatch(Seed(base + static_cast<uint64_t>(i))).tally.rounds;
                roundCount += mine;
            });
        for (auto& w : workers) w.join();
        rounds += roundCount;
        base += static_cast<uint64_t>(matches);
    }
    state.counters["rounds_per_second"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
    state.counters["threads"] = threads;
}
BENCHMARK(BM_ArenaThroughput)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Heap taken by one match world: 8 tables created and each played through a
// match, divided by 8 (the loaded configuration, the scene of a round, the
// memories, the trace's buffers), as counted by the benchmarks' operator new.
void BM_MemoryPerWorld(benchmark::State& state) {
    Documents();  // read once, outside the measure
    for (auto _ : state) {
        const bench::HeapCount heap;
        std::vector<std::unique_ptr<MatchTable>> tables;
        for (int t = 0; t < 8; ++t) {
            tables.push_back(Table("hard", "hard"));
            tables.back()->PlayMatch(Seed(static_cast<uint64_t>(t) + 1));
        }
        const size_t bytes = heap.Bytes();
        state.counters["bytes_per_world"] = static_cast<double>(bytes) / 8.0;
        state.counters["MiB_per_world"] = static_cast<double>(bytes) / 8.0 / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_MemoryPerWorld)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
