#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/OutsidePlayer.h"

struct ArenaResult;

// The figures an arena run is reported by, worked out from what it played:
// rates per match and per round, each team's win rate with its 95% (Wilson)
// interval and its decision times, and the outside players' faults.
struct ArenaSummary {
    struct Team {
        std::string name;
        long wins = 0;
        double winRate = 0, intervalLow = 0, intervalHigh = 0;
        long decisions = 0;
        double decisionP50 = 0, decisionP99 = 0;  // microseconds
        bool outside = false;                     // a program plays it
        std::array<long, kOutsideFaultKinds> faults{};
        long faultTotal = 0;
    };

    long matches = 0;
    uint64_t firstSeed = 0, lastSeed = 0;
    int threads = 0;
    double seconds = 0;
    long rounds = 0;
    double roundsPerSecond = 0, roundsPerMatch = 0;
    std::array<Team, 2> teams;
    // Of all rounds.
    double capicuaRate = 0, lockedRate = 0, openingPassRate = 0, allPassRate = 0, capicuaBonusRate = 0;
    long unfinished = 0;

    static ArenaSummary Of(const ArenaResult& result);
};
