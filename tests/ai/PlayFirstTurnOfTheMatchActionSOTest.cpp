/*
 * Checks the opening move of a match, which needs both the first-turn flag and a tile the opening
 * ends accept.
 */
#include "ai/PlayFirstTurnOfTheMatchActionSO.h"

#include <gtest/gtest.h>

#include "ai/ActionFixture.h"

TEST(PlayFirstTurnOfTheMatchActionSO, OpensWithTheFirstPlayableTileWhileTheFlagIsSet) {
    ActionTable t;
    t.Hand(0, {{5, 1}, {6, 6}});
    t.Ends(-2, -2);
    EXPECT_EQ(t.Act("PlayFirstTurnOfTheMatchActionSO"), "none");  // flag false
    t.world->Asset<BoolVariableSO>("isFirstTurn")->value = true;
    EXPECT_EQ(t.Act("PlayFirstTurnOfTheMatchActionSO"), "6-6@0");
    // The flag is still set, but without 6-6 no tile fits.
    t.Hand(0, {{5, 1}, {6, 5}});
    EXPECT_EQ(t.Act("PlayFirstTurnOfTheMatchActionSO"), "none");
}
