/*
 * Turns the game's callbacks into match events. Each Record method updates the tally where one
 * applies, fills a MatchEvent from the live seats, hands, sides and teams, and passes it to Emit,
 * which stamps round and scores, writes the JSON line and calls the observers. The tally is kept
 * even when nobody watches; of the events, a deal alone goes to Emit regardless. Bonuses arrive
 * without an amount, so they are worked out against scoresSeen_, which makes the order of calls
 * and score changes matter.
 */
#include "game/MatchTraceSO.h"

#include <nlohmann/json.hpp>

#include "model/DominoesRuntimeSetSO.h"
#include "model/GameTrace.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/PlayerTeamEnumSO.h"
#include "model/RoundEndInformationContainerSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"
#include "model/TurnOrderRecordSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace {

using Line = nlohmann::ordered_json;

// A negative index, meaning no team, gives an empty string; an index past the configured names is
// written as its number, so team 1 with a single name listed becomes "1".
std::string TeamName(const std::vector<std::string>& names, int team) {
    if (team < 0) return "";
    return static_cast<size_t>(team) < names.size() ? names[static_cast<size_t>(team)] : std::to_string(team);
}

Line Pair(const std::array<int, 2>& values) { return Line::array({values[0], values[1]}); }

}  // namespace

// Lets the Record methods skip events nobody would receive. A null lookup result is cached like a
// found one until the services version changes; servicesSeen_ starts at the largest uint64_t so
// that the first lookup is not skipped.
bool MatchTraceSO::Watched() const {
    if (observer_ || !listeners_.empty()) return true;
    const engine::World& world = GetWorld();
    if (servicesSeen_ != world.ServicesVersion()) {
        gameTrace_ = world.Service<GameTrace>();
        servicesSeen_ = world.ServicesVersion();
    }
    return gameTrace_ != nullptr;
}

int MatchTraceSO::AddListener(std::function<void(const MatchEvent&)> listener) {
    listeners_.emplace_back(nextListenerKey_, std::move(listener));
    return nextListenerKey_++;
}

// An unknown key removes nothing. Emit walks this vector directly, so a listener must not add or
// remove listeners from inside its own call.
void MatchTraceSO::RemoveListener(int key) {
    std::erase_if(listeners_, [key](const auto& entry) { return entry.first == key; });
}

void MatchTraceSO::RecordDeal() {
    ++round_;
    // Baseline for the first bonus of this round, so whatever changed the scores before the deal
    // is not counted as part of it.
    scoresSeen_ = Scores();
    MatchEvent e;
    e.kind = MatchEvent::Kind::Deal;
    Emit(e);
}

void MatchTraceSO::RecordTurn() {
    if (!Watched()) return;
    MatchEvent e;
    e.kind = MatchEvent::Kind::Turn;
    e.seat = turnOrderRecord ? SeatIndex(turnOrderRecord->currentTurnPlayer) : -1;
    Emit(e);
}

void MatchTraceSO::RecordPlay(TurnPlayDecision turnPlayDecision) {
    ++tally_.plays;
    if (!Watched()) return;
    MatchEvent e;
    e.kind = MatchEvent::Kind::Play;
    e.seat = turnOrderRecord ? SeatIndex(turnOrderRecord->currentTurnPlayer) : -1;
    // A decision without a tile leaves 0-0 in the event, and a side that is not in tableSides
    // leaves the end at -1.
    if (const DominoTileValues* tile = turnPlayDecision.DominoTile()) e.tile = tile_numbers::Values(tile);
    for (size_t i = 0; i < tableSides.size(); ++i)
        if (tableSides[i] == turnPlayDecision.TableSide()) e.end = static_cast<int>(i);
    e.ends = Ends();
    Emit(e);
}

void MatchTraceSO::RecordPass() {
    ++tally_.passes;
    if (!Watched()) return;
    MatchEvent e;
    e.kind = MatchEvent::Kind::Pass;
    e.seat = turnOrderRecord ? SeatIndex(turnOrderRecord->currentTurnPlayer) : -1;
    e.ends = Ends();
    Emit(e);
}

void MatchTraceSO::RecordTurnEnd() {
    // Narrower than Watched(): EventJson gives nothing for a turn end, so a GameTrace alone is no
    // reason to build the event.
    if (!observer_ && listeners_.empty()) return;
    MatchEvent e;
    e.kind = MatchEvent::Kind::TurnEnd;
    e.seat = turnOrderRecord ? SeatIndex(turnOrderRecord->currentTurnPlayer) : -1;
    e.ends = Ends();
    Emit(e);
}

void MatchTraceSO::RecordBonus(const std::string& kind) {
    if (kind == "opening_pass") ++tally_.openingPassBonuses;
    if (kind == "all_pass") ++tally_.allPassBonuses;
    if (kind == "capicua") ++tally_.capicuaBonuses;
    const std::array<int, 2> scores = Scores();
    MatchEvent e;
    e.kind = MatchEvent::Kind::Bonus;
    e.what = kind;
    // The bonus is the difference from the scores last seen: with {20, 35} before and {45, 35}
    // now, team 0 gets 25 points. With no change the team stays -1 and the points 0; had both
    // changed, team 1 would be reported.
    for (int t = 0; t < 2; ++t) {
        if (scores[static_cast<size_t>(t)] != scoresSeen_[static_cast<size_t>(t)]) {
            e.team = t;
            e.points = scores[static_cast<size_t>(t)] - scoresSeen_[static_cast<size_t>(t)];
        }
    }
    scoresSeen_ = scores;
    if (Watched()) Emit(e);
}

void MatchTraceSO::RecordRoundEnd(const std::string& kind) {
    ++tally_.rounds;
    if (kind == "normal") ++tally_.normalRounds;
    if (kind == "capicua") ++tally_.capicuaRounds;
    if (kind == "locked") ++tally_.lockedRounds;
    // Takes in the round's points, which were added before this call, so that the next bonus is
    // measured without them.
    scoresSeen_ = Scores();
    if (!Watched()) return;
    MatchEvent e;
    e.kind = MatchEvent::Kind::RoundEnd;
    e.what = kind;
    if (roundEndInformation) {
        e.seat = SeatIndex(roundEndInformation->roundWinnerPlayerSeat);
        e.team = TeamIndex(roundEndInformation->roundWinningTeam);
    }
    for (const DominoesRuntimeSetSO* hand : hands) e.points += hand->GetCurrentSetTotalScore();
    Emit(e);
}

void MatchTraceSO::RecordMatchEnd() {
    tally_.matchOver = true;
    const std::array<int, 2> scores = Scores();
    // The match goes to the team that received the last round's points.
    tally_.winnerTeam = roundEndInformation ? TeamIndex(roundEndInformation->roundWinningTeam) : -1;
    // Without a known winning team the higher score decides, and a tie goes to team 0.
    if (tally_.winnerTeam < 0) tally_.winnerTeam = scores[0] >= scores[1] ? 0 : 1;
    if (!Watched()) return;
    MatchEvent e;
    e.kind = MatchEvent::Kind::MatchEnd;
    e.team = tally_.winnerTeam;
    Emit(e);
}

// The next RecordDeal makes round 1 again. The observer and the listeners stay attached.
void MatchTraceSO::ResetRounds() {
    round_ = 0;
    tally_ = MatchTally{};
    scoresSeen_ = Scores();
}

void MatchTraceSO::Emit(MatchEvent& e) {
    e.round = round_;
    e.scores = Scores();
    // Looked up afresh instead of using gameTrace_: RecordDeal comes here without calling Watched,
    // and Watched returns before refreshing the cache when an observer or listener is set.
    if (GameTrace* trace = GetWorld().Service<GameTrace>()) {
        const std::string line = EventJson(e);
        if (!line.empty()) trace->Write(line);
    }
    if (observer_) observer_(e);
    for (const auto& [key, listener] : listeners_) listener(e);
}

std::string MatchTraceSO::EventJson(const MatchEvent& e) const {
    Line line;
    switch (e.kind) {
        case MatchEvent::Kind::Deal: {
            line["event"] = "deal";
            line["round"] = e.round;
            Line handsJson = Line::array();
            // The tiles come from the live hands, not from the event, so a deal has to be
            // converted before any tile leaves a hand.
            for (DominoesRuntimeSetSO* hand : hands) {
                Line tiles = Line::array();
                for (DominoTileValues* t : hand->items) tiles.push_back(tile_numbers::Values(t).ToString());
                handsJson.push_back(std::move(tiles));
            }
            line["hands"] = std::move(handsJson);
            break;
        }
        case MatchEvent::Kind::Turn:
            line["event"] = "turn";
            line["seat"] = e.seat;
            break;
        case MatchEvent::Kind::Play:
            line["event"] = "play";
            line["seat"] = e.seat;
            line["tile"] = e.tile.ToString();
            line["end"] = e.end;
            line["ends"] = Pair(e.ends);
            break;
        case MatchEvent::Kind::Pass:
            line["event"] = "pass";
            line["seat"] = e.seat;
            line["ends"] = Pair(e.ends);
            break;
        case MatchEvent::Kind::TurnEnd: break;
        case MatchEvent::Kind::Bonus:
            line["event"] = "bonus";
            line["kind"] = e.what;
            line["team"] = TeamName(teamNames, e.team);
            line["points"] = e.points;
            break;
        case MatchEvent::Kind::RoundEnd:
            line["event"] = "round_end";
            line["kind"] = e.what;
            line["winner"] = e.seat;
            line["team"] = TeamName(teamNames, e.team);
            line["points"] = e.points;
            line["scores"] = Pair(e.scores);
            break;
        case MatchEvent::Kind::MatchEnd:
            line["event"] = "match_end";
            line["winner"] = TeamName(teamNames, e.team);
            line["scores"] = Pair(e.scores);
            break;
    }
    // A turn end leaves the value null, and a null JSON value counts as empty, so the caller gets
    // an empty string instead of the text "null".
    return line.empty() ? std::string() : line.dump();
}

// Matches by address, so the seat must be the very asset in the list; one that is not listed gives
// -1.
int MatchTraceSO::SeatIndex(const PlayerSeatEnumSO* seat) const {
    for (size_t i = 0; i < seats.size(); ++i)
        if (seats[i] == seat) return static_cast<int>(i);
    return -1;
}

int MatchTraceSO::TeamIndex(const PlayerTeamEnumSO* team) const {
    for (size_t i = 0; i < teams.size(); ++i)
        if (teams[i] == team) return static_cast<int>(i);
    return -1;
}

std::array<int, 2> MatchTraceSO::Ends() const {
    std::array<int, 2> ends{-1, -1};
    for (size_t i = 0; i < tableSides.size() && i < 2; ++i) ends[i] = tableSides[i]->tableSideValue.Value();
    return ends;
}

std::array<int, 2> MatchTraceSO::Scores() const {
    std::array<int, 2> scores{0, 0};
    for (size_t i = 0; i < teams.size() && i < 2; ++i) scores[i] = teams[i]->teamScore.Value();
    return scores;
}

void MatchTraceSO::Register(engine::TypeRegistry& registry) {
    using Self = MatchTraceSO;
    registry.Asset<Self>("MatchTraceSO")
        .Field("seats", &Self::seats)
        .Field("hands", &Self::hands)
        .Field("tableSides", &Self::tableSides)
        .Field("teams", &Self::teams)
        .Field("teamNames", &Self::teamNames)
        .Field("turnOrderRecord", &Self::turnOrderRecord)
        .Field("roundEndInformation", &Self::roundEndInformation)
        .Operation("RecordDeal", &Self::RecordDeal)
        .Operation("RecordTurn", &Self::RecordTurn)
        .Operation("RecordPlay", &Self::RecordPlay)
        .Operation("RecordPass", &Self::RecordPass)
        .Operation("RecordTurnEnd", &Self::RecordTurnEnd)
        .Operation("RecordBonus", &Self::RecordBonus)
        .Operation("RecordRoundEnd", &Self::RecordRoundEnd)
        .Operation("RecordMatchEnd", &Self::RecordMatchEnd)
        .Operation("ResetRounds", &Self::ResetRounds);
}
