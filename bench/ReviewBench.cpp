// The match review's cost: a whole match judged, every seat-0 decision with
// a choice weighed over the review's samples, as `dominoes review` does it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "game/GameWorld.h"
#include "game/MatchReview.h"
#include "game/MatchTraceSO.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/World.h"

namespace {

const std::vector<engine::ConfigDocument>& LogicDocuments() {
    static const std::vector<engine::ConfigDocument> docs = [] {
        std::vector<engine::ConfigError> errors;
        auto read = LogicOnlyWorldDocuments(DOMINOES_CONFIG_DIR, errors);
        for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
        if (!errors.empty()) std::abort();
        return read;
    }();
    return docs;
}

// A real match of `hard` players: seat 0's plays become the human's moves
// (hard draws nothing from the world's generator, so the replay is exact).
ReviewedMatch HardMatch(uint64_t seed) {
    std::vector<std::string> errors;
    auto table = MatchTable::Create(LogicDocuments(), {"hard", "hard", true}, errors);
    if (!table) std::abort();
    table->World().GetLog().SetEcho(false);
    ReviewedMatch match;
    match.seed = seed;
    match.teamA = match.teamB = "hard";
    table->Trace().SetObserver([&](const MatchEvent& e) {
        if (e.kind == MatchEvent::Kind::Play && e.seat == 0) match.humanMoves.moves.push_back({e.tile, e.end, 0});
    });
    MatchRunOptions run;
    run.seed = seed;
    table->PlayMatch(run);
    return match;
}

void BM_ReviewWholeMatch(benchmark::State& state) {
    const ReviewedMatch match = HardMatch(static_cast<uint64_t>(state.range(0)));
    ReviewOptions options;
    if (state.range(1)) options.seats = {true, true, true, true};
    long decisions = 0;
    for (auto _ : state) {
        const MatchReview review = ReviewMatch(LogicDocuments(), match, options);
        if (!review.error.empty()) state.SkipWithError(review.error.c_str());
        decisions = review.match.decisions;
    }
    state.counters["decisions"] = static_cast<double>(decisions);
}
// Seeds 1 and 2; the human's seat alone, then all four seats.
BENCHMARK(BM_ReviewWholeMatch)->Args({1, 0})->Args({2, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace
