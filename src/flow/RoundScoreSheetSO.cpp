/*
 * Works out each round item by comparing the teams' present scores with the copy taken at the
 * previous call, so no caller has to say how many points were given. BeginRound must run first to
 * set that copy. Each record call must then follow its own score change before the next change
 * happens, or the two can no longer be told apart.
 */
#include "flow/RoundScoreSheetSO.h"

#include "model/PlayerTeamEnumSO.h"
#include "platform/engine/TypeRegistry.h"

std::vector<int> RoundScoreSheetSO::Scores() const {
    std::vector<int> scores;
    for (const PlayerTeamEnumSO* team : teams) scores.push_back(team ? team->teamScore.Value() : 0);
    return scores;
}

void RoundScoreSheetSO::BeginRound() {
    items.clear();
    atStart = seen = Scores();
    for (size_t t = 0; t < scoresAtRoundStart.size() && t < atStart.size(); ++t)
        scoresAtRoundStart[t].SetValue(atStart[t]);
}

void RoundScoreSheetSO::RecordRoundPoints() { Record("pips"); }

void RoundScoreSheetSO::RecordBonus(const std::string& kind) { Record(kind); }

void RoundScoreSheetSO::Record(const std::string& kind) {
    const std::vector<int> now = Scores();
    Item item{kind, -1, 0};
    for (size_t t = 0; t < now.size(); ++t) {
        const int before = t < seen.size() ? seen[t] : 0;
        // With seen {20, 35} and now {20, 60} this gives team 1 and 25 points; equal lists leave
        // team -1 and 0 points, and the item is still added.
        if (now[t] != before) item = {kind, static_cast<int>(t), now[t] - before};
    }
    seen = now;
    items.push_back(item);
}

int RoundScoreSheetSO::TeamTotal(int team) const {
    int total = 0;
    for (const Item& item : items)
        if (item.team == team) total += item.points;
    return total;
}

int RoundScoreSheetSO::ScoreAtRoundStart(int team) const {
    return team >= 0 && static_cast<size_t>(team) < atStart.size() ? atStart[static_cast<size_t>(team)] : 0;
}

void RoundScoreSheetSO::Register(engine::TypeRegistry& registry) {
    using Self = RoundScoreSheetSO;
    registry.Asset<Self>("RoundScoreSheetSO")
        .Field("teams", &Self::teams)
        .Field("scoresAtRoundStart", &Self::scoresAtRoundStart)
        .Operation("BeginRound", &Self::BeginRound)
        .Operation("RecordRoundPoints", &Self::RecordRoundPoints)
        .Operation("RecordBonus", &Self::RecordBonus);
}
