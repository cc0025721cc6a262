/*
 * Checks that a forced move is recognised by counting pairs of tile and end, not tiles. With
 * exactly one pair the action plays it, whichever end the memory suggests; with none or several it
 * leaves the choice to others.
 */
#include "ai/PlaySinglePlayableTileActionSO.h"

#include <gtest/gtest.h>

#include "ai/ActionFixture.h"

TEST(PlaySinglePlayableTileActionSO, PlaysOnlyWhenOneEntryIsPlayable) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> hand;
        int a, b;
        std::vector<int> ownerList;  // drives the suggested end
        const char* expected;
    };
    // On 3 and 4 the tile 4-3 gives two pairs, so nothing is forced. A double such as 5-5 on one
    // matching end gives one.
    const Case cases[] = {
        {"two playable tiles", {{3, 2}, {4, 4}}, 3, 4, {}, "none"},
        {"one tile fitting both ends counts twice", {{4, 3}}, 3, 4, {}, "none"},
        // Owner likes 3: the end showing 5 is suggested; 3-2 does not fit it.
        {"does not fit the suggested end", {{3, 2}, {6, 6}}, 3, 5, {3}, "3-2@0"},
        {"fits the suggested end", {{5, 2}, {6, 6}}, 3, 5, {3}, "5-2@1"},
        {"nothing playable", {{6, 6}}, 3, 5, {}, "none"},
        {"a double is one listing", {{6, 6}, {5, 5}}, 3, 5, {}, "5-5@1"},
        {"two tiles on one end", {{5, 2}, {5, 1}}, 3, 5, {}, "none"},
    };
    for (const Case& c : cases) {
        ActionTable t;
        t.Fill(t.hand[0], c.hand);
        // Must come before the action is asked, since these counts decide which end is suggested.
        for (int n : c.ownerList) t.Entry(0).prioritiesList.addToNumber(n);
        t.Ends(c.a, c.b);
        EXPECT_EQ(t.Act("PlaySinglePlayableTileActionSO"), c.expected) << c.name;
    }
}
