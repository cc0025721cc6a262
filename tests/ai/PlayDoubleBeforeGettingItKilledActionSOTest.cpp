/*
 * Checks when a fitting double should go now because the tiles that could follow it are running
 * out. The action weighs how many tiles of the number lie on the table against how many are in
 * hand, so each case sets both.
 */
#include "ai/PlayDoubleBeforeGettingItKilledActionSO.h"

#include <gtest/gtest.h>

#include "ai/ActionFixture.h"

TEST(PlayDoubleBeforeGettingItKilledActionSO, PlaysADoubleWhoseNumberIsRunningOut) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> hand, table;
        const char* expected;
    };
    // Seven tiles carry a 4. Three on the table and two in hand leave two elsewhere, so 4-4 is
    // played; five and two leave none, so it can wait.
    const Case cases[] = {
        {"three of 4 on the table, two in hand", {{4, 4}, {4, 1}, {6, 2}}, {{4, 3}, {4, 5}, {4, 6}}, "4-4@0"},
        {"only two on the table", {{4, 4}, {4, 1}, {6, 2}}, {{4, 3}, {4, 5}, {2, 1}}, "none"},
        {"three in hand", {{4, 4}, {4, 1}, {4, 0}}, {{4, 3}, {4, 5}, {4, 6}}, "none"},
        {"five on the table and two in hand: nobody else can take it",
         {{4, 4}, {4, 1}},
         {{4, 3}, {4, 5}, {4, 6}, {4, 2}, {4, 0}},
         "none"},
        {"five on the table, the double alone in hand",
         {{4, 4}, {6, 2}},
         {{4, 3}, {4, 5}, {4, 6}, {4, 2}, {4, 0}},
         "4-4@0"},
        {"a double that does not fit", {{2, 2}, {4, 1}}, {{2, 3}, {2, 5}, {2, 6}}, "none"},
    };
    for (const Case& c : cases) {
        ActionTable t;
        t.Fill(t.hand[0], c.hand);
        t.Fill(t.table, c.table);
        t.Ends(4, 6);
        EXPECT_EQ(t.Act("PlayDoubleBeforeGettingItKilledActionSO"), c.expected) << c.name;
    }
}
