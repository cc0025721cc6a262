/*
 * Checks which seat FirstTurnPlayDesignatorSO starts at the opening of a match or of a round, and
 * when it clears the flag that asked for it. The fixture sets the two flags, deals fixed hands and
 * listens to all four turn-start channels. Each listener counts the start and copies both flags at
 * that moment, so a test can tell a flag cleared before the raise from one cleared after it.
 */
#include "flow/FirstTurnPlayDesignatorSO.h"

#include <gtest/gtest.h>

#include "flow/FlowFixtures.h"
#include "model/RoundEndInformationContainerSO.h"

namespace {

struct Opening : FlowTable {
    // These initializers run after the FlowTable base has loaded the world and before the
    // constructor body, so the assets can already be looked up here.
    FirstTurnPlayDesignatorSO* designator = Get<FirstTurnPlayDesignatorSO>("designator");
    BoolVariableSO* matchFlag = Get<BoolVariableSO>("matchFlag");
    BoolVariableSO* roundFlag = Get<BoolVariableSO>("roundFlag");
    int willAssignMatch = 0, willAssignRound = 0;
    // Per seat: how often its turn started, and the two flags seen then.
    int started[4] = {0, 0, 0, 0};
    bool matchFlagSeen = false, roundFlagSeen = false;

    Opening(bool firstOfMatch, bool firstOfRound)
        : FlowTable({std::string(R"({"format": 1, "assets": [
            {"id": "matchFlag", "type": "BoolVariableSO"}, {"id": "roundFlag", "type": "BoolVariableSO"},
            {"id": "designator", "type": "FirstTurnPlayDesignatorSO", "isFirstTurnOfMatch": "@matchFlag",
             "isFirstTurnOfRound": "@roundFlag", "roundEndInformationContainer": "@roundEnd",
             "playerSeatItems": )") +
                     kSeatItemsJson + "}]}"}) {
        matchFlag->value = firstOfMatch;
        roundFlag->value = firstOfRound;
        designator->onWillAssingPlayerForFirstTurnOfTheMatch.AddListener([this] { ++willAssignMatch; });
        designator->onWillAssingPlayerForFirstTurnOfTheRound.AddListener([this] { ++willAssignRound; });
        for (int s = 0; s < 4; ++s)
            Listen(Start(s), [this, s] {
                ++started[s];
                matchFlagSeen = matchFlag->value;
                roundFlagSeen = roundFlag->value;
            });
        // Seat 2 alone holds the 6-6, and not as its first tile, so finding it takes a search of
        // the whole hand.
        Give(0, "5-4 1-0");
        Give(1, "3-3 2-1");
        Give(2, "4-4 6-6");
        Give(3, "6-5 0-0");
    }
    // Gives the one seat that started exactly once, -1 if none did, and -2 if several seats
    // started or one started twice. Starts of seats 0 and 2, for example, set 0 first and then -2.
    int StartedSeat() const {
        int seat = -1;
        for (int s = 0; s < 4; ++s)
            if (started[s]) seat = started[s] == 1 && seat == -1 ? s : -2;
        return seat;
    }
};

}  // namespace

TEST(FirstTurnPlayDesignatorSO, MatchOpensWithTheDoubleSixHolderAndClearsBothFlagsAfterTheRaise) {
    Opening t(true, true);
    t.designator->RaiseEventForFirstPlayerTurn();
    EXPECT_EQ(t.willAssignMatch, 1);
    // Both flags are set, yet only the match opening is announced.
    EXPECT_EQ(t.willAssignRound, 0);
    EXPECT_EQ(t.StartedSeat(), 2);
    // During the raise the match flag is still set, the round flag already clear.
    EXPECT_TRUE(t.matchFlagSeen);
    EXPECT_FALSE(t.roundFlagSeen);
    EXPECT_FALSE(t.matchFlag->value);
    EXPECT_FALSE(t.roundFlag->value);
}

TEST(FirstTurnPlayDesignatorSO, LaterRoundOpensWithTheLastWinnerWhateverItHolds) {
    Opening t(false, true);
    // Seat 1 holds 3-3 and 2-1, so it can be chosen only as the recorded winner, not for its
    // tiles.
    t.Get<RoundEndInformationContainerSO>("roundEnd")->roundWinnerPlayerSeat = t.Seat(1);
    t.designator->RaiseEventForFirstPlayerTurn();
    EXPECT_EQ(t.willAssignMatch, 0);
    EXPECT_EQ(t.willAssignRound, 1);
    EXPECT_EQ(t.StartedSeat(), 1);
    EXPECT_TRUE(t.roundFlagSeen);
    EXPECT_FALSE(t.roundFlag->value);
}

TEST(FirstTurnPlayDesignatorSO, DoesNothingWhenNoOpeningIsDue) {
    Opening t(false, false);
    t.designator->RaiseEventForFirstPlayerTurn();
    EXPECT_EQ(t.willAssignMatch + t.willAssignRound, 0);
    EXPECT_EQ(t.StartedSeat(), -1);
}

TEST(FirstTurnPlayDesignatorSO, WithoutAnOpenerNothingStartsAndTheFlagStays) {
    Opening match(true, false);
    // Takes the 6-6 off the table, so no hand can open the match.
    match.Hand(2)->RemoveAll();
    match.designator->RaiseEventForFirstPlayerTurn();
    EXPECT_EQ(match.willAssignMatch, 1);
    EXPECT_EQ(match.StartedSeat(), -1);
    // The announcement has been made by now, but the flag is cleared only once a seat is started.
    EXPECT_TRUE(match.matchFlag->value);

    Opening round(false, true);  // no round winner recorded
    round.designator->RaiseEventForFirstPlayerTurn();
    EXPECT_EQ(round.willAssignRound, 1);
    EXPECT_EQ(round.StartedSeat(), -1);
    EXPECT_TRUE(round.roundFlag->value);
}
