/*
 * Runs the round-end check on a hand-built table and asserts which of four outcome events fires
 * and which seat and team the shared record then names as winner. A case deals the hands as text,
 * sets the current seat, the last play where it matters and the values at the two ends, and calls
 * the check last, because the check judges the state it finds. The listeners append to one string,
 * so an exact match on it also shows that no second event was raised.
 */
#include "flow/RoundEndChecker.h"

#include <gtest/gtest.h>

#include <string>

#include "flow/FlowFixtures.h"
#include "model/RoundEndInformationContainerSO.h"
#include "platform/engine/SceneObject.h"
#include "table/TableFixtures.h"

namespace {

struct RoundEnd : FlowTable {
    RoundEndChecker* checker = nullptr;
    // Assets can be looked up once the base constructor has run, so this is set here; the checker
    // belongs to a scene and stays null until the constructor body has loaded it.
    RoundEndInformationContainerSO* record = Get<RoundEndInformationContainerSO>("roundEnd");
    std::string outcome;

    RoundEnd()
        : FlowTable({R"({"format": 1, "scenes": [{"name": "T", "objects": [{"name": "Check", "components": [
            {"type": "RoundEndChecker", "roundEndInformationContainer": "@roundEnd", "turnOrderRecord": "@turnOrder",
             "playerTeams": ["@teamA", "@teamB"], "tableSides": ["@side0", "@side1"],
             "playerHands": ["@h0", "@h1", "@h2", "@h3"]}]}]}]})"}) {
        world->LoadScene("T");
        checker = world->FindObject("Check")->GetComponent<RoundEndChecker>();
        checker->onRoundNormallyEnded.AddListener([this] { outcome += "normal;"; });
        checker->onRoundWasLocked.AddListener([this] { outcome += "locked;"; });
        checker->onRoundEndedWithCapicua.AddListener([this] { outcome += "capicua;"; });
        checker->onRoundWillNormallyContinue.AddListener([this] { outcome += "continue;"; });
    }
    // The seat's last move: `tile` played on `side`, which now shows `shows`.
    void LastPlay(int a, int b, int side) {
        checker->receiveTurnPlayDecisionToStore(TurnPlayDecision(MakeTile(*world, a, b), Side(side)));
    }
};

}  // namespace

TEST(RoundEndChecker, GoingOutIsACapicuaOnlyWithANonDoubleLeavingBothEndsAlike) {
    struct Case {
        int a, b, playedSide, first, second;
        const char* expected;
    } cases[] = {
        {4, 2, 0, 2, 2, "capicua;"},
        {4, 2, 0, 2, 5, "normal;"},
        {4, 2, 1, 2, 2, "capicua;"},  // played on the second end, compared with the first
        {3, 3, 0, 3, 3, "normal;"},   // a last double never is a capicua
    };
    // A new table for each case keeps the outcome text and the winner record from carrying over to
    // the next one.
    for (const Case& c : cases) {
        RoundEnd t;
        t.Give(0, "6-6 5-5");
        t.Give(1, "1-1");
        t.Give(3, "0-0");
        // Seat 2 is the one seat given no tiles, so its empty hand is what ends the round.
        t.Current(2);  // seat 2 has just played its last tile
        t.LastPlay(c.a, c.b, c.playedSide);
        t.Ends(c.first, c.second);
        t.checker->checkForRoundEnd();
        EXPECT_EQ(t.outcome, c.expected) << c.a << "-" << c.b;
        EXPECT_EQ(t.record->roundWinnerPlayerSeat, t.Seat(2));
        // Seats 0 and 2 play for team A, seats 1 and 3 for team B.
        EXPECT_EQ(t.record->roundWinningTeam, t.Get<PlayerTeamEnumSO>("teamA"));
    }
}

TEST(RoundEndChecker, LockedRoundGoesToTheLighterOfTheCurrentAndNextSeat) {
    struct Case {
        const char* current;
        const char* next;
        int winner;
    } cases[] = {
        {"5-5", "4-4 2-2", 1},  // 10 against 12: the current seat wins
        {"4-4 2-2", "5-5", 2},  // 12 against 10: the next seat wins
        {"5-5", "3-3 2-2", 1},  // 10 against 10: the current seat wins
    };
    for (const Case& c : cases) {
        RoundEnd t;
        t.Give(0, "0-0");  // the partners' pips play no part
        t.Give(1, c.current);
        t.Give(2, c.next);
        // Seats 0 and 3 hold 0 and 3 pips, both lighter than the 10 that wins, so a comparison
        // over all four hands would name the wrong seat.
        t.Give(3, "3-0");
        t.Current(1);
        t.LastPlay(6, 1, 0);
        // No hand holds a 1 or a 6, so nobody can play and the round is locked.
        t.Ends(1, 6);
        t.checker->checkForRoundEnd();
        EXPECT_EQ(t.outcome, "locked;");
        EXPECT_EQ(t.record->roundWinnerPlayerSeat, t.Seat(c.winner)) << c.current << " / " << c.next;
        EXPECT_EQ(t.record->roundWinningTeam, t.Get<PlayerTeamEnumSO>(c.winner == 1 ? "teamB" : "teamA"));
    }
}

TEST(RoundEndChecker, GoesOnWhileAnyHandCanPlay) {
    struct Case {
        int first, second;
        const char* farHand;
    } cases[] = {{1, 6, "6-3"}, {1, 6, "1-0"}, {1, 6, "4-1"}, {-1, -1, "0-0"}, {-2, -2, "6-6"}};
    for (const Case& c : cases) {
        RoundEnd t;
        t.Give(0, "5-5");
        t.Give(1, "4-4");
        t.Give(2, "3-3");
        t.Give(3, c.farHand);  // seat 3 does not play next
        t.Current(0);
        t.Ends(c.first, c.second);
        t.checker->checkForRoundEnd();
        EXPECT_EQ(t.outcome, "continue;") << c.farHand;
        EXPECT_EQ(t.record->roundWinnerPlayerSeat, nullptr);
    }
}
