#pragma once

struct MatchOutcome;

// Running totals of an arena's matches; the summary needs nothing else, so
// memory stays the same however many matches are asked for. Each table keeps
// its own and they are added up at the end (integer sums: the same whatever
// the order).
struct ArenaTotals {
    long wins[2] = {0, 0};
    long rounds = 0, capicua = 0, locked = 0, openingPass = 0, allPass = 0, capicuaBonus = 0, unfinished = 0;

    void Add(const MatchOutcome& outcome);
    void Add(const ArenaTotals& other);
};
