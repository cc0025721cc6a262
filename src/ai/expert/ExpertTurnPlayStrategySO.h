#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/expert/ExpertSearch.h"
#include "flow/TurnPlayStrategySO.h"
#include "model/Channels.h"
#include "model/ValueReferences.h"
#include "platform/engine/ConfigLoader.h"

class PlayerSeatEnumSO;
class PlayerTeamEnumSO;
class PublicRoundRecordSO;

// The searching computer player ("expert"): at every turn with a choice it
// samples deals of the tiles the seat cannot see that agree with everything
// the table has shown, plays every candidate move out to the round's end on
// each, and plays the move with the best mean result for its team. It reads
// only the seat's own hand and the public round record, so it cannot cheat;
// the same observation always gives the same move.
class ExpertTurnPlayStrategySO : public TurnPlayStrategySO {
public:
    TurnPlayDecisionEvent onTurnPlayDecided;

    void handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO* seatMemory, GameEventSO* turnEndEvent) override;

    // The move this player would make now for `seat` holding `playerHand`,
    // for any seat, the human's included (the hint). Nothing when the hand
    // has no playable tile or the record cannot describe the table.
    std::optional<TurnPlayDecision> SuggestTurnPlay(DominoesRuntimeSetSO* playerHand, const PlayerSeatEnumSO* seat);

    // What `seat` (an index of the record's seats) may know now.
    bool Observe(int seat, const DominoesRuntimeSetSO& playerHand, expert::RoundObservation& out,
                 std::string& error) const;
    // The search settings as configured (read on first use).
    const expert::SearchSettings& Settings() {
        ReadSettings();
        return settings_;
    }
    // Problems of the configured fields, for the configuration check.
    std::vector<engine::ConfigError> ConfigProblems() const;

    static void Register(engine::TypeRegistry& registry);

protected:
    const TurnPlayDecisionEvent& OnTurnPlayDecided() const override { return onTurnPlayDecided; }

private:
    std::optional<TurnPlayDecision> Decide(DominoesRuntimeSetSO* playerHand, int seat);
    void ReadSettings();

    PublicRoundRecordSO* roundRecord = nullptr;
    std::vector<PlayerTeamEnumSO*> teams;  // team A (seats 0 and 2), team B (seats 1 and 3)
    IntReference matchWinningScore;
    IntReference bonusLimitScore;
    IntReference openingPassBonusPoints;
    IntReference allPassBonusPoints;
    IntReference capicuaBonusPoints;
    int samples = 48;
    std::string playoutPolicy = "heuristic";  // "heuristic", "informed" or "random"
    int keepAfterHalf = 0;
    int timeBudgetMicroseconds = 1'000'000;
    // How a playout's end is judged: "match", the chance of winning the match
    // from the scores it reaches; "points", the round's points won minus lost
    // plus matchWinWeight for a won match (minus for a lost one).
    std::string evaluation = "match";
    float matchWinWeight = 100;
    int seed = 0;

    expert::SearchSettings settings_;
    std::unique_ptr<expert::MatchWinChances> chances_;
    bool settingsRead_ = false;
};
