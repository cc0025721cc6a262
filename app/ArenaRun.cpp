#include "ArenaRun.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "ArenaProgressBar.h"
#include "platform/device/LocalTimeZone.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/World.h"

namespace {

std::unique_ptr<MatchTable> SetUpTable(const std::vector<engine::ConfigDocument>& documents, const MatchSetup& setup,
                                       const std::shared_ptr<SystemTimeZone>& timeZone,
                                       std::vector<std::string>& errors) {
    std::unique_ptr<MatchTable> table = MatchTable::Create(documents, setup, errors);
    if (table) table->World().SetService(timeZone);
    return table;
}

}  // namespace

ArenaRun::ArenaRun(const std::vector<engine::ConfigDocument>& documents, const MatchSetup& setup, long matches,
                   uint64_t firstSeed, int threads)
    : documents_(documents), setup_(setup), threads_(threads), tables_(static_cast<size_t>(threads)) {
    result_.matches = matches;
    result_.firstSeed = firstSeed;
    result_.threads = threads;
}

ArenaRun::~ArenaRun() = default;

bool ArenaRun::Prepare(std::vector<std::string>& errors) {
    // The time zone is read here, once: reading it from several tables at
    // once would race on the C library's process-wide zone.
    timeZone_ = std::make_shared<SystemTimeZone>(SystemTimeZone{LocalTimeZone::Read()});
    tables_[0] = SetUpTable(documents_, setup_, timeZone_, errors);
    return tables_[0] != nullptr;
}

ArenaRun::Status ArenaRun::Play(bool showProgress) {
    const long total = result_.matches;
    std::vector<ArenaTotals> totals(static_cast<size_t>(threads_));
    std::atomic<long> next{0}, done{0};
    std::atomic<bool> broken{false}, stopped{false};
    std::mutex failureLock;
    const auto start = std::chrono::steady_clock::now();
    auto play = [&](size_t t) {
        if (!tables_[t]) {
            std::vector<std::string> errors;
            tables_[t] = SetUpTable(documents_, setup_, timeZone_, errors);
            if (!tables_[t]) {
                broken = true;
                return;
            }
        }
        MatchTable& table = *tables_[t];
        table.World().GetLog().SetEcho(false);
        table.EnableDecisionTiming();
        for (long i = next++; i < total && !stopped; i = next++) {
            MatchRunOptions options;
            options.seed = result_.firstSeed + static_cast<uint64_t>(i);
            const MatchOutcome outcome = table.PlayMatch(options);
            if (outcome.end == MatchOutcome::End::OutsidePlayerFailed) {
                const std::lock_guard<std::mutex> hold(failureLock);
                if (outsideFailure_.empty()) outsideFailure_ = outcome.error;
                stopped = true;
                break;
            }
            totals[t].Add(outcome);
            ++done;
        }
    };
    std::vector<std::thread> workers;
    for (int t = 1; t < threads_; ++t) workers.emplace_back(play, static_cast<size_t>(t));
    std::unique_ptr<ArenaProgressBar> bar;
    if (showProgress) bar = std::make_unique<ArenaProgressBar>(done, total, start);
    play(0);
    for (auto& w : workers) w.join();
    result_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (bar) bar->Finish(result_.seconds);
    if (broken) return Status::TableFailed;
    if (stopped) return Status::OutsidePlayerFailed;

    for (const ArenaTotals& t : totals) result_.totals.Add(t);
    for (const auto& table : tables_) {
        if (!table) continue;
        result_.faults.Add(table->OutsideFaults());
        for (int team = 0; team < 2; ++team)
            result_.decisions[static_cast<size_t>(team)].Merge(table->DecisionTimesOfTeam(team));
    }
    for (int team = 0; team < 2; ++team) result_.teamNames[static_cast<size_t>(team)] = tables_[0]->TeamName(team);
    return Status::Played;
}
