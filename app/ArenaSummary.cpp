#include "ArenaSummary.h"

#include <algorithm>
#include <cmath>

#include "ArenaRun.h"

namespace {

double Rate(long part, long whole) { return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0; }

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

}  // namespace

ArenaSummary ArenaSummary::Of(const ArenaResult& result) {
    const ArenaTotals& sum = result.totals;
    ArenaSummary s;
    s.matches = result.matches;
    s.firstSeed = result.firstSeed;
    s.lastSeed = result.firstSeed + static_cast<uint64_t>(result.matches - 1);
    s.threads = result.threads;
    s.seconds = result.seconds;
    s.rounds = sum.rounds;
    s.roundsPerSecond = result.seconds > 0 ? static_cast<double>(sum.rounds) / result.seconds : 0.0;
    s.roundsPerMatch = Rate(sum.rounds, result.matches);
    for (size_t t = 0; t < 2; ++t) {
        Team& team = s.teams[t];
        team.name = result.teamNames[t];
        team.wins = sum.wins[t];
        team.winRate = Rate(sum.wins[t], result.matches);
        const Interval ci = Wilson(sum.wins[t], result.matches);
        team.intervalLow = ci.low;
        team.intervalHigh = ci.high;
        const DecisionTimes& d = result.decisions[t];
        team.decisions = d.Count();
        team.decisionP50 = d.Quantile(0.5);
        team.decisionP99 = d.Quantile(0.99);
        team.outside = OutsidePlayer::IsOutsideName(team.name);
        team.faults = result.faults.counts[t];
        team.faultTotal = result.faults.Total(static_cast<int>(t));
    }
    s.capicuaRate = Rate(sum.capicua, sum.rounds);
    s.lockedRate = Rate(sum.locked, sum.rounds);
    s.openingPassRate = Rate(sum.openingPass, sum.rounds);
    s.allPassRate = Rate(sum.allPass, sum.rounds);
    s.capicuaBonusRate = Rate(sum.capicuaBonus, sum.rounds);
    s.unfinished = sum.unfinished;
    return s;
}
