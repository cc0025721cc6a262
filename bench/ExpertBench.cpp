// One decision of the searching player (`expert`), timed alone on one core
// over the positions of real matches, with its percentiles; the Arg is the
// number of sampled deals (0: the configured count).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ai/expert/ExpertSearch.h"
#include "ai/expert/ExpertTurnPlayStrategySO.h"
#include "game/GameWorld.h"
#include "game/MatchTable.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/World.h"

namespace {

struct Positions {
    std::vector<expert::RoundObservation> observations;  // the expert's seat to move, with a choice
    expert::SearchSettings configured;
};

// The positions where an expert seat had more than one distinct move, in
// matches against `hard` and against `random` (seeds 1 to 150 each).
const Positions& RealPositions() {
    // Built on the first call and kept, so each sample count is measured over the same positions
    // and the matches are played only once.
    static const Positions positions = [] {
        Positions p;
        std::vector<engine::ConfigError> readErrors;
        const auto documents = LogicOnlyWorldDocuments(DOMINOES_CONFIG_DIR, readErrors);
        if (!readErrors.empty()) std::abort();
        for (const char* opponent : {"hard", "random"}) {
            std::vector<std::string> errors;
            auto table = MatchTable::Create(documents, {"expert", opponent, true}, errors);
            if (!table) std::abort();
            table->World().GetLog().SetEcho(false);
            auto* player = table->World().Asset<ExpertTurnPlayStrategySO>("expert");
            DominoesRuntimeSetSO* hands[4];
            for (int i = 0; i < 4; ++i)
                hands[i] = table->World().Asset<DominoesRuntimeSetSO>("hand" + std::to_string(i));
            p.configured = player->Settings();
            table->Trace().SetObserver([&](const MatchEvent& e) {
                // The expert pair holds the even seats, 0 and 2; turns of the opponents' seats 1
                // and 3 are passed over.
                if (e.kind != MatchEvent::Kind::Turn || e.seat % 2 != 0) return;
                expert::RoundObservation o;
                std::string error;
                if (!player->Observe(e.seat, *hands[e.seat], o, error)) return;
                // The probe is run only for its candidate count, so one sampled deal is enough and
                // keeps the gathering short. Positions with a single candidate are dropped, as
                // they would pull the percentiles down without a real choice being made.
                expert::SearchSettings probe = p.configured;
                probe.samples = 1;
                expert::SearchReport report;
                expert::ChooseMove(o, probe, &report);
                if (report.candidates > 1) p.observations.push_back(std::move(o));
            });
            for (uint64_t seed = 1; seed <= 150; ++seed) {
                MatchRunOptions run;
                run.seed = seed;
                table->PlayMatch(run);
            }
            // The observer holds references to this pass's locals, so it is taken off before they
            // go out of scope.
            table->Trace().SetObserver(nullptr);
            p.configured = player->Settings();  // read on the first decision
        }
        return p;
    }();
    return positions;
}

// Expects ascending order. With 10 values, p = 0.5 gives index 5, the sixth value; the min keeps p
// = 1 on the last one.
double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())))];
}

// The time the library reports for an iteration is a whole pass over the positions; the cost of
// one decision is in the counters, in microseconds. Gathering the positions happens before the
// loop and is not timed.
void BM_ExpertDecision(benchmark::State& state) {
    const Positions& positions = RealPositions();
    expert::SearchSettings settings = positions.configured;
    if (state.range(0) > 0) settings.samples = static_cast<int>(state.range(0));
    std::vector<double> us;
    // Three iterations add three times per position, so room for four means the vector does not
    // grow during the loop.
    us.reserve(positions.observations.size() * 4);
    for (auto _ : state) {
        for (const expert::RoundObservation& o : positions.observations) {
            const auto t0 = std::chrono::steady_clock::now();
            const expert::Move move = expert::ChooseMove(o, settings);
            const auto t1 = std::chrono::steady_clock::now();
            // Using the result keeps the compiler from dropping the search, and doing so after the
            // second clock reading leaves it out of the measured time.
            benchmark::DoNotOptimize(move);
            us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
    }
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double v : us) sum += v;
    // Shows the count really used, so the run with argument 0 reports the configured number.
    state.counters["samples"] = settings.samples;
    state.counters["positions"] = static_cast<double>(positions.observations.size());
    state.counters["mean_us"] = us.empty() ? 0 : sum / static_cast<double>(us.size());
    state.counters["p50_us"] = Percentile(us, 0.50);
    state.counters["p90_us"] = Percentile(us, 0.90);
    state.counters["p99_us"] = Percentile(us, 0.99);
    state.counters["max_us"] = us.empty() ? 0 : us.back();
}
// The iteration count is fixed because one pass already times every position; more passes only
// repeat the same decisions.
BENCHMARK(BM_ExpertDecision)
    ->Arg(0)
    ->Arg(48)
    ->Arg(64)
    ->Arg(80)
    ->Arg(96)
    ->Arg(128)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
