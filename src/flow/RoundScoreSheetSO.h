#pragma once

#include <string>
#include <vector>

#include "model/ValueReferences.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class PlayerTeamEnumSO;

// What the round under way gave each team, item by item: the pips won and
// every bonus granted, in the order they were granted, so that the round-end
// screen can explain a score that grew by more than the pips. Each item is
// the change of the teams' scores since the item before it.
class RoundScoreSheetSO : public engine::DataAsset {
public:
    struct Item {
        std::string kind;  // "pips", "opening_pass", "all_pass", "capicua"
        int team = -1;     // index into `teams`; -1 when no score changed
        int points = 0;
    };

    std::vector<PlayerTeamEnumSO*> teams;
    // Optional, in the order of `teams`: written at BeginRound with each
    // team's score, for displays that run from the old score to the new.
    std::vector<IntReference> scoresAtRoundStart;

    // At the deal: the scores the round starts from; no items.
    void BeginRound();
    // Right after the round's points were added.
    void RecordRoundPoints();
    // Right after a bonus ("opening_pass", "all_pass", "capicua") was granted.
    void RecordBonus(const std::string& kind);

    const std::vector<Item>& Items() const { return items; }
    // The round's points of one team: every item it received.
    int TeamTotal(int team) const;
    // A team's score when the round began.
    int ScoreAtRoundStart(int team) const;

    static void Register(engine::TypeRegistry& registry);

private:
    void Record(const std::string& kind);
    std::vector<int> Scores() const;

    std::vector<Item> items;
    std::vector<int> atStart, seen;
};
