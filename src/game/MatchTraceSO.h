#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/DominoValues.h"
#include "model/TurnPlayDecision.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class DominoesRuntimeSetSO;
class GameTrace;
class PlayerSeatEnumSO;
class PlayerTeamEnumSO;
class RoundEndInformationContainerSO;
class TableSideEnumSO;
class TurnOrderRecordSO;

// One moment of a match as the trace and its observers see it. Seats, ends
// and teams are indices into the trace asset's lists; -1 for none.
struct MatchEvent {
    enum class Kind { Deal, Turn, Play, Pass, TurnEnd, Bonus, RoundEnd, MatchEnd };
    Kind kind = Kind::Deal;
    int round = 0;
    int seat = -1;
    DominoValues tile{0, 0};  // Play
    int end = -1;             // Play: the end the decision named
    std::array<int, 2> ends{-1, -1};
    std::string what;  // Bonus: "opening_pass", "all_pass", "capicua"; RoundEnd: "normal", "capicua", "locked"
    int team = -1;     // Bonus, RoundEnd, MatchEnd
    int points = 0;    // Bonus, RoundEnd
    std::array<int, 2> scores{0, 0};
};

// What a match came to, counted as it is played.
struct MatchTally {
    int rounds = 0;  // rounds ended
    int normalRounds = 0, capicuaRounds = 0, lockedRounds = 0;
    int openingPassBonuses = 0, allPassBonuses = 0, capicuaBonuses = 0;
    int plays = 0, passes = 0;
    bool matchOver = false;
    int winnerTeam = -1;
};

// Follows the game's events as configuration connects them: counts them,
// writes them to the world's GameTrace as one JSON object per line (when the
// world has one) and hands them to an observer (tests, tools). Seats, ends
// and teams are written by their index in the lists below.
class MatchTraceSO : public engine::DataAsset {
public:
    std::vector<PlayerSeatEnumSO*> seats;
    std::vector<DominoesRuntimeSetSO*> hands;
    std::vector<TableSideEnumSO*> tableSides;
    std::vector<PlayerTeamEnumSO*> teams;
    // Names written for the teams, in the order of `teams`.
    std::vector<std::string> teamNames;
    TurnOrderRecordSO* turnOrderRecord = nullptr;
    RoundEndInformationContainerSO* roundEndInformation = nullptr;

    // After the deal: {"event":"deal","round":N,"hands":[[...],...]}; counts rounds.
    void RecordDeal();
    // At a turn start, after the turn record names the seat.
    void RecordTurn();
    // After the table has placed the decision (the ends show the new numbers).
    void RecordPlay(TurnPlayDecision turnPlayDecision);
    void RecordPass();
    // At a turn end, before the round-end check; written nowhere, observed only.
    void RecordTurnEnd();
    // Right after a bonus was granted; the team is the one whose score grew.
    void RecordBonus(const std::string& kind);
    // After the round's points were added; the points are the pips left in the hands.
    void RecordRoundEnd(const std::string& kind);
    void RecordMatchEnd();
    // A new match: round numbers and counts start again.
    void ResetRounds();

    const MatchTally& Tally() const { return tally_; }
    int Round() const { return round_; }
    int SeatIndex(const PlayerSeatEnumSO* seat) const;
    int TeamIndex(const PlayerTeamEnumSO* team) const;
    std::array<int, 2> Ends() const;
    std::array<int, 2> Scores() const;
    // Called with every event, after it was counted and written.
    void SetObserver(std::function<void(const MatchEvent&)> observer) { observer_ = std::move(observer); }
    // Further observers beside that one (players outside the game, records):
    // AddListener returns the key that RemoveListener takes.
    int AddListener(std::function<void(const MatchEvent&)> listener);
    void RemoveListener(int key);
    // The event as the trace writes it, one JSON object; empty for events the
    // trace does not write.
    std::string EventJson(const MatchEvent& event) const;

    static void Register(engine::TypeRegistry& registry);

private:
    void Emit(MatchEvent& event);
    bool Watched() const;

    int round_ = 0;
    MatchTally tally_;
    std::array<int, 2> scoresSeen_{0, 0};
    std::function<void(const MatchEvent&)> observer_;
    std::vector<std::pair<int, std::function<void(const MatchEvent&)>>> listeners_;
    int nextListenerKey_ = 1;
    // The world's GameTrace as of its services' version `servicesSeen_`:
    // asked at every play and pass, and the arena's worlds have none (the
    // slow case of a lookup).
    mutable GameTrace* gameTrace_ = nullptr;
    mutable uint64_t servicesSeen_ = ~uint64_t{0};
};
