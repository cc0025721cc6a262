#include "ai/TurnDecisionContext.h"

#include <gtest/gtest.h>

#include "ai/AiFixture.h"

TEST(TurnDecisionContext, AnswersAsTheHandAndTheAnalyserDoAndEachDecisionAfresh) {
    AiTable t;
    t.Hand(0, {{6, 4}, {4, 1}});
    t.Ends(1, 4);      // nothing known yet: the analyser suggests the end showing 4
    HandNumbers room;  // lent to both decisions, as the brain lends its own
    {
        TurnDecisionContext turn(*t.hand[0], t.ends, *t.memory, room);
        EXPECT_EQ(turn.Numbers().TilesWithNumber(4), 2);
        EXPECT_EQ(turn.SuggestedEnd(*t.analyser), t.analyser->GetSuggestedSideToPlayOnForPlayer(t.memory, t.ends));
        EXPECT_EQ(turn.SuggestedEnd(*t.analyser), t.side[1]);
        EXPECT_EQ(turn.DiscouragedEnd(*t.analyser), t.side[0]);
    }
    // The next decision works from the hand and the memory as they are now.
    t.Hand(0, {{6, 4}});
    t.Count(0, {4});  // the owner now likes 4: the end showing 1 is suggested
    TurnDecisionContext next(*t.hand[0], t.ends, *t.memory, room);
    EXPECT_EQ(next.Numbers().TilesWithNumber(4), 1);
    EXPECT_EQ(next.SuggestedEnd(*t.analyser), t.side[0]);
    EXPECT_EQ(next.DiscouragedEnd(*t.analyser), t.side[1]);
}

TEST(TurnDecisionContext, OneOpenEndIsBothSuggestedAndDiscouraged) {
    AiTable t;
    t.Ends(2, 5);
    const std::vector<TableSideEnumSO*> one = {t.side[1]};
    HandNumbers room;
    TurnDecisionContext turn(*t.hand[0], one, *t.memory, room);
    EXPECT_EQ(turn.SuggestedEnd(*t.analyser), t.side[1]);
    EXPECT_EQ(turn.DiscouragedEnd(*t.analyser), t.side[1]);
}
