/*
 * Folds match results into running sums. One Add takes a finished outcome into a table's own
 * totals, the other merges such totals; a counter added to the struct must be summed in both or
 * merging loses it.
 */
#include "ArenaTotals.h"

#include "game/MatchTable.h"

void ArenaTotals::Add(const MatchOutcome& outcome) {
    const MatchTally& t = outcome.tally;
    if (outcome.end != MatchOutcome::End::Match) ++unfinished;
    // A winner other than 0 or 1 adds no win, which also keeps the index inside wins.
    if (t.winnerTeam == 0 || t.winnerTeam == 1) ++wins[t.winnerTeam];
    rounds += t.rounds;
    capicua += t.capicuaRounds;
    locked += t.lockedRounds;
    openingPass += t.openingPassBonuses;
    allPass += t.allPassBonuses;
    capicuaBonus += t.capicuaBonuses;
}

void ArenaTotals::Add(const ArenaTotals& other) {
    for (int t = 0; t < 2; ++t) wins[t] += other.wins[t];
    rounds += other.rounds;
    capicua += other.capicua;
    locked += other.locked;
    openingPass += other.openingPass;
    allPass += other.allPass;
    capicuaBonus += other.capicuaBonus;
    unfinished += other.unfinished;
}
