/*
 * Checks that a double is played only while one other tile of its number is in hand: 2-2 goes with
 * 5-2 beside it, but not alone, nor with both 5-2 and 6-2.
 */
#include "ai/PlayDoubleKeepingUniquesActionSO.h"

#include <gtest/gtest.h>

#include "ai/ActionFixture.h"

TEST(PlayDoubleKeepingUniquesActionSO, PlaysADoubleWithExactlyOneOtherTileOfItsNumber) {
    struct Case {
        std::initializer_list<std::pair<int, int>> hand;
        const char* expected;
    };
    const Case cases[] = {
        {{{2, 2}}, "none"},
        {{{2, 2}, {5, 2}}, "2-2@1"},
        {{{2, 2}, {5, 2}, {6, 2}}, "none"},
        {{{3, 3}, {3, 1}, {2, 2}, {5, 2}}, "2-2@1"},  // 3-3 does not fit
    };
    for (const Case& c : cases) {
        ActionTable t;
        t.Fill(t.hand[0], c.hand);
        t.Ends(6, 2);
        EXPECT_EQ(t.Act("PlayDoubleKeepingUniquesActionSO"), c.expected);
    }
}
