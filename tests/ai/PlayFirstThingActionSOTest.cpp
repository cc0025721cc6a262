/*
 * Checks that hand order comes before end order: 5-1 is played on end 1 although 6-6, later in the
 * hand, fits end 0.
 */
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
