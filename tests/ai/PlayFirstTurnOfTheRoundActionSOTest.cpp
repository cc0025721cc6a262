/*
 * Checks the opening move of a round, chosen from how often each number occurs in the dealt hand.
 * The action reads those counts from seat 0's memory, so a test must set the flag and fill the
 * priorities from the hand before it asks. Five tiles of the top number bring in a random choice,
 * which is tested over several seeds.
 */
#include "ai/PlayFirstTurnOfTheRoundActionSO.h"

#include <gtest/gtest.h>

#include <set>

#include "ai/ActionFixture.h"

TEST(PlayFirstTurnOfTheRoundActionSO, ChoosesFromTheDealtHandsNumbers) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> hand;
        const char* expected;
    };
    // In the second case 6 leads on three tiles without 6-6. Of its partners, 2 is on two tiles
    // and 1 and 3 on one each, so 6-2 is played. In the third, 6 is on four tiles, but 2-2 belongs
    // to a number held twice and goes first.
    const Case cases[] = {
        {"top 6 on 3 tiles with its double", {{6, 6}, {6, 1}, {6, 2}, {3, 0}, {5, 4}, {5, 0}, {4, 1}}, "6-6@0"},
        {"top 6 on 3 tiles without its double: best partner number",
         {{6, 1}, {6, 2}, {6, 3}, {2, 0}, {5, 4}, {5, 0}},
         "6-2@0"},
        {"top on 4 tiles, second on 2 with its double", {{6, 5}, {6, 4}, {6, 3}, {6, 1}, {2, 2}, {2, 0}}, "2-2@0"},
        {"top on 4 tiles with its double", {{6, 6}, {6, 5}, {6, 4}, {6, 3}, {2, 0}, {1, 0}}, "6-6@0"},
        {"top on 4 tiles without its double", {{6, 5}, {6, 4}, {6, 3}, {6, 1}, {5, 0}, {1, 0}}, "6-5@0"},
    };
    for (const Case& c : cases) {
        ActionTable t;
        t.world->Asset<BoolVariableSO>("isFirstTurn")->value = true;
        t.Fill(t.hand[0], c.hand);
        t.memory->SetPrioritiesForSelfUsingPlayerHand(t.hand[0]);
        EXPECT_EQ(t.Act("PlayFirstTurnOfTheRoundActionSO"), c.expected) << c.name;
    }
}

TEST(PlayFirstTurnOfTheRoundActionSO, FiveOfTheTopNumberTossesACoinForItsDouble) {
    std::set<std::string> outcomes;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        // A new table per seed gives each draw its own random start. The seeds are fixed, so the
        // outcome repeats from run to run.
        ActionTable t(seed);
        t.world->Asset<BoolVariableSO>("isFirstTurn")->value = true;
        t.Hand(0, {{6, 6}, {6, 5}, {6, 4}, {6, 3}, {6, 1}, {2, 0}, {5, 0}});
        t.memory->SetPrioritiesForSelfUsingPlayerHand(t.hand[0]);
        outcomes.insert(t.Act("PlayFirstTurnOfTheRoundActionSO"));
    }
    // The set must hold both results and no third one. Without the double the choice is 6-5, as 5
    // is also on 5-0 while 4, 3 and 1 occur once.
    EXPECT_EQ(outcomes, (std::set<std::string>{"6-6@0", "6-5@0"}));
}

TEST(PlayFirstTurnOfTheRoundActionSO, NoDecisionWithoutTheFlagOrWhenTheHandLacksTheChosenTile) {
    ActionTable t;
    t.Hand(0, {{6, 6}, {5, 1}});
    t.memory->SetPrioritiesForSelfUsingPlayerHand(t.hand[0]);
    EXPECT_EQ(t.Act("PlayFirstTurnOfTheRoundActionSO"), "none");
    t.world->Asset<BoolVariableSO>("isFirstTurn")->value = true;
    // Priorities that describe another hand: top number 3, no tile carries it.
    ActionTable other;
    other.world->Asset<BoolVariableSO>("isFirstTurn")->value = true;
    other.Hand(0, {{6, 6}, {5, 1}});
    // Counts 3 directly instead of reading the hand, so the priorities ask for a tile this hand
    // cannot supply.
    other.Count(0, {3, 3});
    EXPECT_EQ(other.Act("PlayFirstTurnOfTheRoundActionSO"), "none");
}
