#include "ai/TryToLockGameActionSO.h"

#include <gtest/gtest.h>

#include "ai/ActionFixture.h"

TEST(TryToLockGameActionSO, LocksWhenLightAndTheNumberIsExhausted) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> hand;
        std::initializer_list<std::pair<int, int>> table;  // besides filler
        int players;
        const char* expected;
    };
    const Case cases[] = {
        // Six tiles of 4 on the table, 1-4 in hand: both ends then show 4.
        {"six of the number out", {{4, 1}}, {{4, 4}, {4, 0}, {4, 2}, {4, 3}, {5, 4}, {6, 4}}, 4, "4-1@0"},
        {"five out and the double held", {{4, 1}, {4, 4}}, {{4, 0}, {4, 2}, {4, 3}, {5, 4}, {6, 4}}, 4, "4-1@0"},
        {"five out without the double", {{4, 1}, {0, 0}}, {{4, 0}, {4, 2}, {4, 3}, {5, 4}, {6, 4}}, 4, "none"},
        {"too heavy a hand",
         {{4, 1}, {6, 6}, {6, 5}, {5, 5}},
         {{4, 4}, {4, 0}, {4, 2}, {4, 3}, {5, 4}, {6, 4}},
         4,
         "none"},
        // No hands to average over: the average is 0.
        {"no players", {{4, 1}}, {{4, 4}, {4, 0}, {4, 2}, {4, 3}, {5, 4}, {6, 4}}, 0, "none"},
        // The other end shows 1: six tiles of 1 out, and 4-1 played on 4.
        {"locking on the second end", {{4, 1}}, {{1, 1}, {1, 0}, {2, 1}, {3, 1}, {5, 1}, {6, 1}}, 4, "4-1@1"},
    };
    for (const Case& c : cases) {
        ActionTable t;
        t.FillFullSet();
        t.Fill(t.table, c.table);
        t.Fill(t.hand[0], c.hand);
        t.world->Asset<IntVariableSO>("playersCount")->value = c.players;
        t.Ends(1, 4);
        EXPECT_EQ(t.Act("TryToLockGameActionSO"), c.expected) << c.name;
    }
}
