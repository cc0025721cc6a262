#include "ai/PlayFirstThingActionSO.h"

#include <gtest/gtest.h>

#include "ai/ActionFixture.h"

TEST(PlayFirstThingActionSO, EarliestTileWinsOverABetterEnd) {
    ActionTable t;
    t.Hand(0, {{5, 1}, {6, 6}});
    t.Ends(6, 1);
    EXPECT_EQ(t.Act("PlayFirstThingActionSO"), "5-1@1");
    t.Ends(3, 4);
    EXPECT_EQ(t.Act("PlayFirstThingActionSO"), "none");
    t.Ends(-2, -2);  // a match opening takes only the double six
    EXPECT_EQ(t.Act("PlayFirstThingActionSO"), "6-6@0");
}

TEST(PlaySinglePlayableTileActionSO, PlaysOnlyWhenOneEntryIsPlayable) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> hand;
        int a, b;
        std::vector<int> ownerList;  // drives the suggested end
        const char* expected;
    };
    const Case cases[] = {
        {"two playable tiles", {{3, 2}, {4, 4}}, 3, 4, {}, "none"},
        {"one tile fitting both ends counts twice", {{4, 3}}, 3, 4, {}, "none"},
        // Owner likes 3: the end showing 5 is suggested; 3-2 does not fit it.
        {"does not fit the suggested end", {{3, 2}, {6, 6}}, 3, 5, {3}, "3-2@0"},
        {"fits the suggested end", {{5, 2}, {6, 6}}, 3, 5, {3}, "5-2@1"},
        {"nothing playable", {{6, 6}}, 3, 5, {}, "none"},
    };
    for (const Case& c : cases) {
        ActionTable t;
        t.Fill(t.hand[0], c.hand);
        for (int n : c.ownerList) t.Entry(0).prioritiesList.addToNumber(n);
        t.Ends(c.a, c.b);
        EXPECT_EQ(t.Act("PlaySinglePlayableTileActionSO"), c.expected) << c.name;
    }
}

TEST(PlayFromTilesWithLastNumberActions, ChooseByUniquenessOnTheChosenEnd) {
    // Candidates 4-2, 4-1, 4-0 on the end showing 4; 2 is also carried by
    // 2-2, so 4-2 is not unique; 4-1 and 4-0 are.
    ActionTable t;
    t.Hand(0, {{4, 2}, {4, 1}, {4, 0}, {2, 2}});
    t.Count(0, {3});  // the end showing 3 is friendly: the suggested end shows 4
    t.Ends(4, 3);
    EXPECT_EQ(t.Act("PlayFirstThingOnSuggestedSideActionSO"), "4-2@0");
    EXPECT_EQ(t.Act("PlayFromTilesWithLastNumberOnSuggestedSideActionSO"), "4-1@0");
    EXPECT_EQ(t.Act("PlayFromTilesWithLastNumberOnDiscouragedSideActionSO"), "none");
    t.Hand(0, {{4, 2}, {3, 1}, {4, 3}});
    // On the discouraged end (3): 3-1 is unique (only carrier of 1).
    EXPECT_EQ(t.Act("PlayFromTilesWithLastNumberOnDiscouragedSideActionSO"), "3-1@1");
    t.Hand(0, {{4, 1}});
    EXPECT_EQ(t.Act("PlayFirstThingOnSuggestedSideActionSO"), "none");
}
