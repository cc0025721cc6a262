/*
 * Replays short written turn sequences through a BonusPointsObserver and checks which bonuses it
 * grants, in what order and to which team's score. The fixture loads the shared flow table with a
 * one-object scene, appends a word to one string for every grant event and arms the first turn.
 * Play then turns each written token into observer calls, and the tests compare the string and
 * both scores.
 */
#include "flow/BonusPointsObserver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "flow/FlowFixtures.h"
#include "platform/engine/SceneObject.h"

namespace {

// Amounts told apart: opening pass 10, all-pass 20, capicua 40.
constexpr const char* kBonuses = R"({"format": 1,
  "assets": [{"id": "limit", "type": "IntVariableSO", "value": 70},
             {"id": "scores", "type": "ScoreManagerSO", "playerTeams": ["@teamA", "@teamB"],
              "matchWinningScore": 100, "bonusPointApplicableLimitScore": "@limit"}],
  "scenes": [{"name": "T", "objects": [{"name": "Bonus", "components": [
    {"type": "BonusPointsObserver", "scoreManager": "@scores", "firstTurnPassBonusPointsAmount": 10,
     "roundPassBonusPointsAmount": 20, "capicuaBonusPointsAmount": 40}]}]}]})";

struct Bonuses : FlowTable {
    BonusPointsObserver* observer = nullptr;
    std::string granted;
    Bonuses() : FlowTable({kBonuses}) {
        world->LoadScene("T");
        observer = world->FindObject("Bonus")->GetComponent<BonusPointsObserver>();
        observer->onFirstTurnPassBonusGranted.AddListener([this] { granted += "opening;"; });
        observer->onRoundPassBonusGranted.AddListener([this] { granted += "all-pass;"; });
        observer->onCapicuaBonusGranted.AddListener([this] { granted += "capicua;"; });
        // Arms the opening pass for the first round; a test that plays another round has to call
        // this again itself.
        observer->ConfigureForFirstTurn();
    }
    // Turns written like "P0 X1 P2 C": seat 0 plays, seat 1 passes, seat 2
    // plays, the round ends with a capicua.
    void Play(const std::string& turns) {
        std::istringstream in(turns);
        std::string turn;
        while (in >> turn) {
            if (turn == "C") {
                observer->ReceivedRoundEndedOnCapicuaSignal();
                continue;
            }
            // The digit after the letter is the seat, so "X1" starts the turn of seat 1 and then
            // passes it.
            observer->PlayerStartedTurn(Seat(turn[1] - '0'));
            if (turn[0] == 'P')
                observer->PlayerPlayedTurn();
            else
                observer->PlayerForcedToPassTurn();
        }
    }
};

}  // namespace

TEST(BonusPointsObserver, GrantsEachBonusToTheTeamOfTheSeatThatPlayedLast) {
    struct Case {
        const char* turns;
        const char* granted;
        int teamA, teamB;
    } cases[] = {
        {"P0 X1 P2", "opening;", 10, 0},
        {"P0 X1 X2", "", 0, 0},
        {"P0 X1 X2 X3", "all-pass;", 20, 0},  // no opening pass: the third turn passed too
        {"P0 P1 X2 X3 X0", "all-pass;", 0, 20},
        {"P0 X1 P2 X3 X0 X1", "opening;all-pass;", 30, 0},
        {"P0 P1 X2 P3 X0 X1 X2", "all-pass;", 0, 20},  // the count starts again at every play
        {"P0 P1 P2 C", "capicua;", 40, 0},
        {"P0 P1 P2 P3 C", "capicua;", 0, 40},
    };
    for (const Case& c : cases) {
        // Scores and the grant string add up over a table's life, so each case needs its own.
        Bonuses t;
        t.Play(c.turns);
        EXPECT_EQ(t.granted, c.granted) << c.turns;
        EXPECT_EQ(t.Score('A'), c.teamA) << c.turns;
        EXPECT_EQ(t.Score('B'), c.teamB) << c.turns;
    }
}

TEST(BonusPointsObserver, NoBonusForATeamAtTheLimit) {
    Bonuses t;
    t.Score('A') = 70;
    t.Score('B') = 69;
    // Seat 3 plays and the other three pass, which lifts team B from 69 to 89. Its next play ends
    // the round on a capicua, now above the limit of 70.
    t.Play("P0 X1 P2 P3 X0 X1 X2 P3 C");
    EXPECT_EQ(t.granted, "all-pass;");  // team A at 70 misses the opening pass
    EXPECT_EQ(t.Score('A'), 70);
    EXPECT_EQ(t.Score('B'), 69 + 20);  // 89: over the limit by then, so no capicua bonus
}

TEST(BonusPointsObserver, EachRoundIsArmedAnew) {
    Bonuses t;
    t.Play("P0 X1 P2");
    t.observer->ConfigureForFirstTurn();
    // Seat 3 opens this time, so the second opening bonus goes to team B.
    t.Play("P3 X0 P1");
    EXPECT_EQ(t.granted, "opening;opening;");
    EXPECT_EQ(t.Score('B'), 10);
}
