#include "ai/PlayFromTilesWithLastNumberOnSuggestedSideActionSO.h"

#include <gtest/gtest.h>

#include "ai/ActionFixture.h"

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
