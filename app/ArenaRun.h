#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ArenaTotals.h"
#include "flow/DecisionClock.h"
#include "game/MatchTable.h"
#include "game/OutsidePlayer.h"

namespace engine {
struct ConfigDocument;
}
struct SystemTimeZone;

// What an arena run played: the totals over every table, how long it took
// and on how many tables, the players' names, the outside players' faults
// and the computer decisions' times of each team.
struct ArenaResult {
    long matches = 0;
    uint64_t firstSeed = 0;
    int threads = 0;
    double seconds = 0;
    ArenaTotals totals;
    std::array<std::string, 2> teamNames;
    OutsideFaultCounts faults;
    std::array<DecisionTimes, 2> decisions;
};

// Plays the arena's matches, match i from seed S+i, on T tables at once (one
// world and one thread each; the first table is played on the calling
// thread). The results do not depend on T; only the timing does. The first
// failure of a program playing a seat stops every table.
class ArenaRun {
public:
    enum class Status { Played, TableFailed, OutsidePlayerFailed };

    ArenaRun(const std::vector<engine::ConfigDocument>& documents, const MatchSetup& setup, long matches,
             uint64_t firstSeed, int threads);
    ~ArenaRun();

    // Sets the first table up, which checks the configuration and the
    // players' names before any thread starts; false with `errors` filled.
    bool Prepare(std::vector<std::string>& errors);
    // Plays every match (after Prepare), with a progress bar on standard
    // error when asked.
    Status Play(bool showProgress);

    const ArenaResult& Result() const { return result_; }
    // The outside player's failure that stopped the run.
    const std::string& OutsideFailure() const { return outsideFailure_; }

private:
    const std::vector<engine::ConfigDocument>& documents_;
    const MatchSetup setup_;
    const int threads_;
    std::shared_ptr<SystemTimeZone> timeZone_;
    std::vector<std::unique_ptr<MatchTable>> tables_;
    ArenaResult result_;
    std::string outsideFailure_;
};
