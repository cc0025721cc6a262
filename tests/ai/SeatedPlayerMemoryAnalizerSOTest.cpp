#include "ai/SeatedPlayerMemoryAnalizerSO.h"

#include <gtest/gtest.h>

#include "ai/AiFixture.h"

using Level = SeatedPlayerMemoryAnalizerSO::NumberPriorityLevel;

TEST(SeatedPlayerMemoryAnalizerSO, PriorityLevelsFollowTheListWithItsFallbacks) {
    struct Case {
        std::vector<int> counted;
        int number;
        Level level;
    };
    const Case cases[] = {
        {{}, 3, Level::Unprioritized},        {{3}, 3, Level::TopPriority},
        {{3}, 4, Level::Unprioritized},       {{4, 1}, 1, Level::TopPriority},
        {{1, 4}, 1, Level::SecondPriority},   {{1, 4}, 2, Level::Unprioritized},
        {{2, 4, 6}, 4, Level::ThirdPriority}, {{2, 4, 6}, -246, Level::Unprioritized},
    };
    for (const Case& c : cases) {
        AiTable t;
        for (int n : c.counted) t.Entry(1).prioritiesList.addToNumber(n);
        EXPECT_EQ(t.analyser->GetPriorityLevelOnNumberForPlayer(&t.Entry(1), c.number), c.level) << c.number;
        const bool good = c.level == Level::TopPriority || c.level == Level::SecondPriority;
        EXPECT_EQ(t.analyser->NumberIsWithinGoodPrioritiesOfPlayer(&t.Entry(1), c.number), good) << c.number;
    }
}

TEST(SeatedPlayerMemoryAnalizerSO, GoodForPlayersAsksTheSecondOnlyWhenTheFirstFails) {
    AiTable t;
    t.Count(1, {2, 4, 6});  // 6, 2, 4
    t.Count(3, {5});
    EXPECT_TRUE(t.analyser->NumberIsWithinGoodPrioritiesForPlayers(&t.Entry(1), &t.Entry(3), 6));
    EXPECT_TRUE(t.analyser->NumberIsWithinGoodPrioritiesForPlayers(&t.Entry(1), &t.Entry(3), 5));
    EXPECT_FALSE(t.analyser->NumberIsWithinGoodPrioritiesForPlayers(&t.Entry(1), &t.Entry(3), 4));
}

TEST(SeatedPlayerMemoryAnalizerSO, SuggestsAnEndAndDiscouragesTheOther) {
    // Hands give the lead: sizes per seat; the current turn player is seat 0.
    struct Case {
        const char* name;
        int a, b;                             // the two ends' numbers
        std::vector<std::vector<int>> lists;  // counted numbers per seat 0..3
        std::vector<int> handSizes;
        int suggested;  // index of the suggested end
    };
    const Case cases[] = {
        {"same number: first end", 3, 3, {{3}, {}, {}, {}}, {7, 7, 7, 7}, 0},
        {"only the end the team likes stays open", 5, 2, {{5}, {}, {}, {}}, {7, 7, 7, 7}, 1},
        {"same with the ends swapped", 2, 5, {{5}, {}, {}, {}}, {7, 7, 7, 7}, 0},
        {"nothing known: the second end", 1, 4, {{}, {}, {}, {}}, {7, 7, 7, 7}, 1},
        // Both liked: the team's leader (seat 0) keeps its top number 5.
        {"both liked, leader keeps its top", 5, 2, {{2, 5, 5}, {}, {}, {}}, {7, 7, 7, 7}, 1},
        // Both liked, at one level for the team's leader (seat 2, fewer
        // tiles): the next opponent is ahead of it and its favourite 4 is covered.
        {"both liked, next opponent ahead", 4, 1, {{1, 4}, {4}, {}, {}}, {7, 3, 6, 7}, 0},
        // Otherwise the leader's partner (seat 0, top 4) keeps its top.
        {"both liked, the leader's partner decides", 4, 1, {{1, 4}, {4}, {}, {}}, {7, 7, 6, 7}, 1},
        // Neither liked: cover what the leading opponent (seat 3) likes.
        {"neither liked, leading opponent's number covered", 1, 4, {{}, {1}, {}, {4}}, {7, 7, 7, 2}, 1},
        {"neither liked, the other opponent decides", 1, 4, {{}, {1}, {}, {}}, {7, 7, 7, 2}, 0},
    };
    for (const Case& c : cases) {
        AiTable t;
        for (int s = 0; s < 4; ++s) {
            for (int n : c.lists[static_cast<size_t>(s)]) t.Entry(s).prioritiesList.addToNumber(n);
            t.HandSize(s, c.handSizes[static_cast<size_t>(s)]);
        }
        t.Ends(c.a, c.b);
        TableSideEnumSO* suggested = t.analyser->GetSuggestedSideToPlayOnForPlayer(t.memory, t.ends);
        TableSideEnumSO* discouraged = t.analyser->GetDiscouragedSideToPlayOnForPlayer(t.memory, t.ends);
        EXPECT_EQ(suggested, t.side[c.suggested]) << c.name;
        EXPECT_EQ(discouraged, t.side[1 - c.suggested]) << c.name;
    }
}

TEST(SeatedPlayerMemoryAnalizerSO, OneEndGivesThatEndBothWays) {
    AiTable t;
    t.Ends(2, 5);
    const std::vector<TableSideEnumSO*> one = {t.side[1]};
    EXPECT_EQ(t.analyser->GetSuggestedSideToPlayOnForPlayer(t.memory, one), t.side[1]);
    EXPECT_EQ(t.analyser->GetDiscouragedSideToPlayOnForPlayer(t.memory, one), t.side[1]);
}
