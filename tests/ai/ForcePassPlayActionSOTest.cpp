/*
 * Checks the moves that aim to make other seats pass. Each test first marks numbers as impossible
 * in the memory of the other seats, then sets hand and ends, and asks the action for its move.
 * What counts is the number a tile leaves open: the next opponent must lack it, or all three other
 * seats for the round version.
 */
#include "ai/ForcePassPlayActionSO.h"

#include <gtest/gtest.h>

#include "ai/ActionFixture.h"

namespace {
// Removes every tile of these numbers from what seat `s` may hold. Removals add up within one
// table, so later calls extend earlier ones.
void LacksNumbers(AiTable& t, int s, std::initializer_list<int> numbers) {
    for (int n : numbers) t.Entry(s).playedTilesMap.removeCompleteSuit(n);
}
}  // namespace

TEST(ForcePassPlayActionSO, LeavesOpenANumberTheNextOpponentLacks) {
    struct Case {
        const char* name;
        int a, b;
        std::initializer_list<int> lacks;
        std::initializer_list<std::pair<int, int>> hand;
        const char* plain;
        const char* keepingUniques;
    };
    // With ends 3 and 6 and the numbers 3 and 1 lacked, 3-1 goes on the 3 and leaves a 1. When 3-2
    // is also in hand, 3-1 is not the last 3, so both versions play it; without 3-2 it is, and the
    // version that keeps uniques declines.
    const Case cases[] = {
        {"nothing known", 3, 5, {}, {{5, 3}}, "none", "none"},
        {"both ends lacked: stays so", 3, 5, {3, 5}, {{5, 3}}, "5-3@0", "none"},
        {"both ends lacked, a double", 3, 5, {3, 5}, {{5, 5}, {5, 2}}, "5-5@1", "5-5@1"},
        {"one end lacked: only it is played on", 3, 6, {3}, {{6, 3}, {6, 1}}, "none", "none"},
        {"one end lacked, a tile leaving it lacked", 3, 6, {3, 1}, {{6, 1}, {3, 1}, {4, 1}, {3, 2}}, "3-1@0", "3-1@0"},
        {"the only such tile is unique", 3, 6, {3, 1}, {{6, 1}, {3, 1}, {4, 1}}, "3-1@0", "none"},
        {"other end changes nothing", 3, 6, {3, 1}, {{6, 1}}, "none", "none"},
    };
    for (const Case& c : cases) {
        ActionTable t;
        LacksNumbers(t, 1, c.lacks);
        t.Fill(t.hand[0], c.hand);
        t.Ends(c.a, c.b);
        EXPECT_EQ(t.Act("PlayToForcePassNextPlayerActionSO"), c.plain) << c.name;
        EXPECT_EQ(t.Act("PlayToForcePassNextPlayerKeepingUniquesActionSO"), c.keepingUniques) << c.name;
    }
}

TEST(PlayToForceARoundPassActionSO, NeedsANumberAllThreeOtherSeatsLack) {
    ActionTable t;
    t.Hand(0, {{5, 3}});
    t.Ends(3, 5);
    LacksNumbers(t, 1, {3, 5});
    LacksNumbers(t, 3, {3, 5});
    EXPECT_EQ(t.Act("PlayToForceARoundPassActionSO"), "none");  // the partner may hold them
    // Now 5 is the one number all three lack, so only the end showing 5 is played on. A tile must
    // leave 5 there again, which 5-5 does.
    LacksNumbers(t, 2, {5});
    EXPECT_EQ(t.Act("PlayToForceARoundPassActionSO"), "none");  // 5-3 on 5 leaves 3
    t.Hand(0, {{5, 5}});
    EXPECT_EQ(t.Act("PlayToForceARoundPassActionSO"), "5-5@1");
}
