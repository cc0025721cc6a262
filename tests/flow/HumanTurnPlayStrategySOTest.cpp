/*
 * Checks how a turn strategy announces its decision, takes the tile from the hand and ends the
 * turn, for human input and for the automatic first-fit choice. The fixture writes input requests,
 * decisions and the end of seat 0's turn into one log, with the hand as it is at that moment.
 * Comparing the whole log therefore checks the order of the steps as well as their results.
 */
#include "flow/HumanTurnPlayStrategySO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/FirstPlayableTurnPlayStrategySO.h"
#include "flow/FlowFixtures.h"
#include "flow/HandTilesHighlighterSO.h"
#include "model/DominoTileValues.h"

namespace {

constexpr const char* kStrategies = R"({"format": 1, "assets": [
  {"id": "inputRequest", "type": "GameEventSO"},
  {"id": "noHighlight", "type": "NoHighlightHandTilesHighlighterSO"},
  {"id": "human", "type": "HumanTurnPlayStrategySO", "humanInputHandlingRequestEvent": "@inputRequest",
   "handTilesTurnHighlighter": "@noHighlight"},
  {"id": "plain", "type": "FirstPlayableTurnPlayStrategySO", "tableSides": ["@side0", "@side1"]}]})";

// Logs what happens around a turn, in order, with what the hand holds then.
struct Strategies : FlowTable {
    std::vector<std::string> log;
    Strategies() : FlowTable({kStrategies}) {
        Listen(Get<GameEventSO>("inputRequest"), [this] { log.push_back("input"); });
        Listen(Get<GameEventSO>("end0"), [this] { log.push_back("end:" + Tiles(Hand(0))); });
    }
    // Every strategy has its own decision event, so a test must attach this before the turn it
    // wants logged.
    void Watch(TurnPlayDecisionEvent& decided) {
        decided.AddListener([this](const TurnPlayDecision& d) {
            log.push_back("decided " + d.DominoTile()->tileValues().ToString() + " on " + d.TableSide()->Id() + ":" +
                          Tiles(Hand(0)));
        });
    }
};

}  // namespace

TEST(HumanTurnPlayStrategySO, WaitsForTheInputThenPlaysTheNamedTile) {
    Strategies t;
    auto* human = t.Get<HumanTurnPlayStrategySO>("human");
    t.Watch(human->onTurnPlayDecided);
    t.Give(0, "6-1 5-2 3-3");
    t.Ends(2, 4);
    human->handleTurnPlay(t.Hand(0), nullptr, t.Get<GameEventSO>("end0"));
    EXPECT_EQ(t.log, std::vector<std::string>{"input"});
    EXPECT_TRUE(human->TurnPending());

    // The move names the tile as 2-5 while the hand holds 5-2: the order of the two numbers does
    // not matter.
    human->processTurnPlay(DominoValues(2, 5), t.Side(0));
    // The decision's listeners still find the tile in the hand; the turn end's do not.
    EXPECT_EQ(t.log, (std::vector<std::string>{"input", "decided 5-2 on side0:6-1 5-2 3-3", "end:6-1 3-3"}));
    EXPECT_FALSE(human->TurnPending());
    EXPECT_EQ(human->StandByPlayerHand(), t.Hand(0));
}

TEST(HumanTurnPlayStrategySO, IgnoresAMoveWithoutATurnOrWithATileNotInTheHand) {
    Strategies t;
    auto* human = t.Get<HumanTurnPlayStrategySO>("human");
    t.Watch(human->onTurnPlayDecided);
    t.Give(0, "6-1 5-2");
    // No turn has been handed over yet, so even a tile that is in the hand must not be played.
    human->processTurnPlay(DominoValues(6, 1), t.Side(0));
    EXPECT_TRUE(t.log.empty());
    human->handleTurnPlay(t.Hand(0), nullptr, t.Get<GameEventSO>("end0"));
    // A tile the hand lacks leaves the turn open, and the next valid move can still finish it.
    human->processTurnPlay(DominoValues(4, 4), t.Side(0));
    EXPECT_TRUE(human->TurnPending());
    human->processTurnPlay(DominoValues(1, 6), t.Side(1));
    human->processTurnPlay(DominoValues(5, 2), t.Side(1));  // the turn is over: no second play
    EXPECT_EQ(t.log, (std::vector<std::string>{"input", "decided 6-1 on side1:6-1 5-2", "end:5-2"}));
}

TEST(FirstPlayableTurnPlayStrategySO, PlaysTheFirstFittingTileOnTheFirstEndItFits) {
    struct Case {
        const char* hand;
        int first, second;
        const char* expected;
    } cases[] = {
        {"5-1 6-6", 6, 1, "decided 5-1 on side1:5-1 6-6"},
        {"4-3 6-2 2-1", 6, 2, "decided 6-2 on side0:4-3 6-2 2-1"},
        {"4-3 6-6", -2, -2, "decided 6-6 on side0:4-3 6-6"},
    };
    // Hand order comes before end order. With ends 6 and 1 the 5-1 is played on side1, although
    // the later 6-6 would fit side0. With 6 and 2 the 4-3 fits neither, and 6-2 fits both and goes
    // to side0. At -2 only the 6-6 can be played.
    for (const Case& c : cases) {
        Strategies t;
        auto* plain = t.Get<FirstPlayableTurnPlayStrategySO>("plain");
        t.Watch(plain->onTurnPlayDecided);
        t.Give(0, c.hand);
        t.Ends(c.first, c.second);
        plain->handleTurnPlay(t.Hand(0), nullptr, t.Get<GameEventSO>("end0"));
        // One decision and one turn end are expected; the check also guards the index below.
        ASSERT_EQ(t.log.size(), 2u) << c.hand;
        EXPECT_EQ(t.log[0], c.expected);
    }
}
