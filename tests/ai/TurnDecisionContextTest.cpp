#include "ai/TurnDecisionContext.h"

#include <gtest/gtest.h>

#include "ai/AiFixture.h"

TEST(TurnDecisionContext, AnswersAsTheHandTheEndsAndTheAnalyserDoAndEachDecisionAfresh) {
    AiTable t;
    t.Hand(0, {{6, 4}, {4, 1}});
    t.Ends(1, 4);           // nothing known yet: the analyser suggests the end showing 4
    TurnDecisionRoom room;  // lent to both decisions, as the brain lends its own
    {
        TurnDecisionContext turn(*t.hand[0], t.ends, *t.memory, room);
        EXPECT_EQ(turn.Numbers().TilesWithNumber(4), 2);
        EXPECT_EQ(turn.EndNumber(1), 4);
        EXPECT_EQ(turn.EndFits(0), 0b10u);  // 4-1
        EXPECT_EQ(turn.FitsOn(t.side[1]), 0b11u);
        EXPECT_EQ(turn.SuggestedEnd(*t.analyser), t.analyser->GetSuggestedSideToPlayOnForPlayer(t.memory, t.ends));
        EXPECT_EQ(turn.SuggestedEnd(*t.analyser), t.side[1]);
        EXPECT_EQ(turn.DiscouragedEnd(*t.analyser), t.side[0]);
    }
    // The next decision works from the hand, the ends and the memory as they are now.
    t.Hand(0, {{6, 4}});
    t.Ends(2, 4);
    t.Count(0, {4});  // the owner now likes 4: the end showing 2 is suggested
    TurnDecisionContext next(*t.hand[0], t.ends, *t.memory, room);
    EXPECT_EQ(next.Numbers().TilesWithNumber(4), 1);
    EXPECT_EQ(next.EndNumber(0), 2);
    EXPECT_EQ(next.EndFits(0), 0u);
    EXPECT_EQ(next.EndFits(1), 0b1u);
    EXPECT_EQ(next.SuggestedEnd(*t.analyser), t.side[0]);
    EXPECT_EQ(next.DiscouragedEnd(*t.analyser), t.side[1]);
}

TEST(TurnDecisionContext, OneOpenEndIsBothSuggestedAndDiscouraged) {
    AiTable t;
    t.Hand(0, {{5, 2}});
    t.Ends(2, 5);
    const std::vector<TableSideEnumSO*> one = {t.side[1]};
    TurnDecisionRoom room;
    TurnDecisionContext turn(*t.hand[0], one, *t.memory, room);
    EXPECT_EQ(turn.SuggestedEnd(*t.analyser), t.side[1]);
    EXPECT_EQ(turn.DiscouragedEnd(*t.analyser), t.side[1]);
    // An end that is not one of the decision's is read as it stands.
    EXPECT_EQ(turn.NumberOf(t.side[0]), 2);
    EXPECT_EQ(turn.FitsOn(t.side[0]), 0b1u);
}

TEST(TurnDecisionContext, AnEndNamedByItselfIsReadAtItsPlace) {
    AiTable t;
    t.Hand(0, {{5, 2}});
    t.Ends(2, 5);
    TableSideEnumSO outside;  // not one of the decision's ends: read as it stands
    outside.tableSideValue.SetValue(3);
    struct Case {
        const char* name;
        std::vector<TableSideEnumSO*> ends;
        TableSideEnumSO* end;
        int number;
    } cases[] = {
        {"first", {t.side[0], t.side[1]}, t.side[0], 2},
        {"second", {t.side[0], t.side[1]}, t.side[1], 5},
        {"second, turned round", {t.side[1], t.side[0]}, t.side[0], 2},
        {"named twice", {t.side[1], t.side[1]}, t.side[1], 5},
        {"outside", {t.side[0], t.side[1]}, &outside, 3},
        {"one of three", {t.side[1], &outside, t.side[0]}, t.side[0], 2},
    };
    for (const Case& c : cases) {
        TurnDecisionRoom room;
        TurnDecisionContext turn(*t.hand[0], c.ends, *t.memory, room);
        EXPECT_EQ(turn.NumberOf(c.end), c.number) << c.name;
    }
}

TEST(TurnDecisionContext, CountsAnotherSetsNumbersAsTheSetDoesForTheWholeDecision) {
    AiTable t;
    // Made-up tiles whose numbers are no pip count for none of the pips.
    t.Fill(t.table, {{6, 6}, {6, 2}, {2, 2}, {5, 1}, {9, 3}, {-1, 2}, {9, 9}, {-2, -2}});
    t.Fill(t.full, {{6, 3}});
    TurnDecisionRoom room;
    TurnDecisionContext turn(*t.hand[0], t.ends, *t.memory, room);
    for (int n = -3; n <= 8; ++n)
        EXPECT_EQ(turn.TilesWithNumberIn(*t.table, n), t.table->GetAmountOfDominoesInSetWithNumber(n)) << n;
    // A second set is asked of itself; the first one's counts stay.
    EXPECT_EQ(turn.TilesWithNumberIn(*t.full, 6), 1);
    EXPECT_EQ(turn.TilesWithNumberIn(*t.table, 6), 2);
    // The next decision counts afresh.
    t.Fill(t.table, {{6, 6}});
    TurnDecisionContext next(*t.hand[0], t.ends, *t.memory, room);
    EXPECT_EQ(next.TilesWithNumberIn(*t.table, 2), 0);
}
