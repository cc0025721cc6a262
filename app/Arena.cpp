#include "Arena.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "game/GameWorld.h"
#include "game/MatchTable.h"
#include "game/OutsidePlayer.h"
#include "platform/device/LocalTimeZone.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/World.h"

namespace {

// Running totals of the matches played; the summary needs nothing else, so
// memory stays the same however many matches are asked for. Each table keeps
// its own and they are added up at the end (integer sums: the same whatever
// the order).
struct ArenaTotals {
    long wins[2] = {0, 0};
    long rounds = 0, capicua = 0, locked = 0, openingPass = 0, allPass = 0, capicuaBonus = 0, unfinished = 0;

    void Add(const MatchOutcome& outcome) {
        const MatchTally& t = outcome.tally;
        if (outcome.end != MatchOutcome::End::Match) ++unfinished;
        if (t.winnerTeam == 0 || t.winnerTeam == 1) ++wins[t.winnerTeam];
        rounds += t.rounds;
        capicua += t.capicuaRounds;
        locked += t.lockedRounds;
        openingPass += t.openingPassBonuses;
        allPass += t.allPassBonuses;
        capicuaBonus += t.capicuaBonuses;
    }
    void Add(const ArenaTotals& o) {
        for (int t = 0; t < 2; ++t) wins[t] += o.wins[t];
        rounds += o.rounds;
        capicua += o.capicua;
        locked += o.locked;
        openingPass += o.openingPass;
        allPass += o.allPass;
        capicuaBonus += o.capicuaBonus;
        unfinished += o.unfinished;
    }
};

struct Interval {
    double low, high;
};

// Wilson score interval for `wins` of `n` at 95%.
Interval Wilson(long wins, long n) {
    if (n == 0) return {0.0, 0.0};
    const double z = 1.959963984540054, p = static_cast<double>(wins) / static_cast<double>(n);
    const double z2n = z * z / static_cast<double>(n);
    const double centre = (p + z2n / 2) / (1 + z2n);
    const double half =
        z * std::sqrt(p * (1 - p) / static_cast<double>(n) + z2n / (4 * static_cast<double>(n))) / (1 + z2n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            continue;
        }
        out += c;
    }
    return out + "\"";
}

void DrawProgress(long done, long total, double seconds) {
    const int width = 40;
    const int filled = total > 0 ? static_cast<int>(width * done / total) : width;
    std::fprintf(stderr, "\r[%s%s] %ld/%ld matches, %.1f s", std::string(static_cast<size_t>(filled), '#').c_str(),
                 std::string(static_cast<size_t>(width - filled), '.').c_str(), done, total, seconds);
    std::fflush(stderr);
}

}  // namespace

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

    // The time zone is read here, once: reading it from several tables at
    // once would race on the C library's process-wide zone.
    const auto timeZone = std::make_shared<SystemTimeZone>(SystemTimeZone{LocalTimeZone::Read()});
    // The first table checks the configuration and the names before any thread starts.
    std::vector<std::unique_ptr<MatchTable>> tables(static_cast<size_t>(threads));
    {
        std::vector<std::string> errors;
        tables[0] = MatchTable::Create(documents, setup, errors);
        if (!tables[0]) {
            for (const auto& e : errors) std::fprintf(stderr, "arena: %s\n", e.c_str());
            return 2;
        }
        tables[0]->World().SetService(timeZone);
    }

    std::vector<ArenaTotals> totals(static_cast<size_t>(threads));
    std::atomic<long> next{0}, done{0};
    std::atomic<bool> broken{false};
    // The first failure of a program playing a seat stops every table.
    std::mutex failureLock;
    std::string outsideFailure;
    std::atomic<bool> stopped{false};
    const auto start = std::chrono::steady_clock::now();
    auto play = [&](size_t t) {
        if (!tables[t]) {
            std::vector<std::string> errors;
            tables[t] = MatchTable::Create(documents, setup, errors);
            if (!tables[t]) {
                broken = true;
                return;
            }
            tables[t]->World().SetService(timeZone);
        }
        MatchTable& table = *tables[t];
        table.World().GetLog().SetEcho(false);
        table.EnableDecisionTiming();
        for (long i = next++; i < total && !stopped; i = next++) {
            MatchRunOptions options;
            options.seed = arena.seed + static_cast<uint64_t>(i);
            const MatchOutcome outcome = table.PlayMatch(options);
            if (outcome.end == MatchOutcome::End::OutsidePlayerFailed) {
                const std::lock_guard<std::mutex> hold(failureLock);
                if (outsideFailure.empty()) outsideFailure = outcome.error;
                stopped = true;
                break;
            }
            totals[t].Add(outcome);
            ++done;
        }
    };
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t) workers.emplace_back(play, static_cast<size_t>(t));
    const bool progress = isatty(STDERR_FILENO) != 0;
    std::thread bar;
    std::atomic<bool> finished{false};
    if (progress)
        bar = std::thread([&] {
            while (!finished) {
                DrawProgress(done, total,
                             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    play(0);
    for (auto& w : workers) w.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    finished = true;
    if (bar.joinable()) {
        bar.join();
        DrawProgress(done, total, seconds);
        std::fprintf(stderr, "\n");
    }
    if (broken) {
        std::fprintf(stderr, "arena: a table could not be set up\n");
        return 2;
    }
    if (stopped) {
        std::fprintf(stderr, "arena: stopped: %s\n", outsideFailure.c_str());
        return 1;
    }
    OutsideFaultCounts faults;
    std::array<DecisionTimes, 2> decisions;
    for (const auto& table : tables) {
        if (!table) continue;
        faults.Add(table->OutsideFaults());
        for (int team = 0; team < 2; ++team)
            decisions[static_cast<size_t>(team)].Merge(table->DecisionTimesOfTeam(team));
    }

    ArenaTotals sum;
    for (const ArenaTotals& t : totals) sum.Add(t);
    auto rate = [](long part, long whole) {
        return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
    };
    const double perSecond = seconds > 0 ? static_cast<double>(sum.rounds) / seconds : 0.0;
    const std::string names[2] = {tables[0]->TeamName(0), tables[0]->TeamName(1)};
    const Interval ci[2] = {Wilson(sum.wins[0], total), Wilson(sum.wins[1], total)};

    if (arena.json) {
        std::printf(
            "{\"matches\":%ld,\"seed\":%llu,\"threads\":%d,\"rounds\":%ld,\"seconds\":%.3f,"
            "\"rounds_per_second\":%.1f,\"average_rounds_per_match\":%.4f,\"teams\":[",
            total, static_cast<unsigned long long>(arena.seed), threads, sum.rounds, seconds, perSecond,
            rate(sum.rounds, total));
        for (int t = 0; t < 2; ++t) {
            std::printf(
                "%s{\"team\":\"%c\",\"name\":%s,\"wins\":%ld,\"win_rate\":%.6f,\"ci95_low\":%.6f,"
                "\"ci95_high\":%.6f",
                t ? "," : "", t ? 'B' : 'A', JsonString(names[t]).c_str(), sum.wins[t], rate(sum.wins[t], total),
                ci[t].low, ci[t].high);
            const DecisionTimes& d = decisions[static_cast<size_t>(t)];
            std::printf(",\"decisions\":%ld,\"decision_us\":{\"p50\":%.2f,\"p99\":%.2f}", d.Count(), d.Quantile(0.5),
                        d.Quantile(0.99));
            if (OutsidePlayer::IsOutsideName(names[t])) {
                std::printf(",\"faults\":{");
                for (int k = 0; k < kOutsideFaultKinds; ++k)
                    std::printf("%s\"%s\":%ld", k ? "," : "", OutsideFaultName(static_cast<OutsideFault>(k)),
                                faults.counts[static_cast<size_t>(t)][static_cast<size_t>(k)]);
                std::printf("}");
            }
            std::printf("}");
        }
        std::printf(
            "],\"capicua_rate\":%.6f,\"locked_rate\":%.6f,\"bonus_rates\":{\"opening_pass\":%.6f,"
            "\"all_pass\":%.6f,\"capicua\":%.6f},\"unfinished\":%ld}\n",
            rate(sum.capicua, sum.rounds), rate(sum.locked, sum.rounds), rate(sum.openingPass, sum.rounds),
            rate(sum.allPass, sum.rounds), rate(sum.capicuaBonus, sum.rounds), sum.unfinished);
    } else {
        std::printf("Arena: %ld matches (seeds %llu to %llu) on %d table(s) in %.2f s\n", total,
                    static_cast<unsigned long long>(arena.seed),
                    static_cast<unsigned long long>(arena.seed + static_cast<uint64_t>(total - 1)), threads, seconds);
        std::printf("%-5s %-12s %8s %9s   %s\n", "team", "player", "wins", "win rate", "95% interval");
        for (int t = 0; t < 2; ++t)
            std::printf("%-5c %-12s %8ld %8.2f%%   %.2f%% to %.2f%%\n", t ? 'B' : 'A', names[t].c_str(), sum.wins[t],
                        100 * rate(sum.wins[t], total), 100 * ci[t].low, 100 * ci[t].high);
        std::printf("rounds: %ld (%.2f per match), %.0f rounds per second\n", sum.rounds, rate(sum.rounds, total),
                    perSecond);
        std::printf("round ends: capicua %.2f%%, locked %.2f%% of rounds\n", 100 * rate(sum.capicua, sum.rounds),
                    100 * rate(sum.locked, sum.rounds));
        std::printf("bonuses per round: opening pass %.2f%%, all pass %.2f%%, capicua %.2f%%\n",
                    100 * rate(sum.openingPass, sum.rounds), 100 * rate(sum.allPass, sum.rounds),
                    100 * rate(sum.capicuaBonus, sum.rounds));
        for (int t = 0; t < 2; ++t)
            std::printf("team %c decisions: %ld, %.1f us median, %.1f us at p99\n", t ? 'B' : 'A',
                        decisions[static_cast<size_t>(t)].Count(), decisions[static_cast<size_t>(t)].Quantile(0.5),
                        decisions[static_cast<size_t>(t)].Quantile(0.99));
        if (sum.unfinished) std::printf("unfinished matches: %ld\n", sum.unfinished);
        for (int t = 0; t < 2; ++t)
            if (faults.Total(t) > 0)
                std::printf("team %c outside player faults: %ld timeout, %ld not JSON, %ld illegal\n", t ? 'B' : 'A',
                            faults.counts[static_cast<size_t>(t)][0], faults.counts[static_cast<size_t>(t)][1],
                            faults.counts[static_cast<size_t>(t)][2]);
    }
    if (sum.unfinished) {
        std::fprintf(stderr, "arena: %ld match(es) did not finish\n", sum.unfinished);
        return 1;
    }
    return 0;
}
