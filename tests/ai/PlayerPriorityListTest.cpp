#include "ai/PlayerPriorityList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "ai/PlayedTilesTallyMap.h"

TEST(PlayerPriorityList, RanksByCountWithTheSmallListTieRules) {
    struct Case {
        std::vector<int> counted;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{}, {}},
        {{3}, {3}},
        {{3, 3}, {3}},
        // Two numbers: swapped only on a strictly greater count, then reversed.
        {{2, 4}, {4, 2}},
        {{3, 3, 5}, {3, 5}},
        {{3, 5, 5}, {5, 3}},
        // Three numbers: the compare-and-swap network does not keep ties.
        {{2, 4, 6}, {6, 2, 4}},
        {{3, 3, 5, 5, 1}, {5, 3, 1}},
        {{1, 2, 3, 3}, {3, 2, 1}},
        // Four and more: stable insertion sort, then reversed.
        {{2, 4, 6, 1}, {1, 4, 2, 6}},
        {{2, 4, 6, 1, 4}, {4, 6, 2, 1}},
        {{0, 1, 2, 3, 4, 5, 6, 6, 0}, {0, 6, 4, 2, 1, 3, 5}},
    };
    for (const Case& c : cases) {
        PlayerPriorityList list;
        for (int n : c.counted) list.addToNumber(n);
        EXPECT_EQ(list.OrderedNumbers(), c.order) << "case with " << c.counted.size() << " counts";
    }
}

TEST(PlayerPriorityList, ShortListsFallBackToTheRankBefore) {
    struct Case {
        std::vector<int> counted;
        int top, second, third;
    };
    const Case cases[] = {
        {{}, -246, -246, -246},
        {{3}, 3, 3, 3},
        {{3, 5, 5}, 5, 3, 3},
        {{2, 4, 6}, 6, 2, 4},
    };
    for (const Case& c : cases) {
        PlayerPriorityList list;
        for (int n : c.counted) list.addToNumber(n);
        EXPECT_EQ(list.getTopNumber(), c.top);
        EXPECT_EQ(list.getSecondNumber(), c.second);
        EXPECT_EQ(list.getThirdNumber(), c.third);
    }
}

namespace {
// The ranking written the plain way: after every count, the whole list (kept
// highest first) is sorted lowest count first by the small-list rules and
// then reversed.
class PlainRanking {
public:
    void Add(int number) {
        auto it = std::find(numbers.begin(), numbers.end(), number);
        if (it == numbers.end()) {
            numbers.push_back(number);
            counts.push_back(1);
        } else {
            ++counts[static_cast<size_t>(it - numbers.begin())];
        }
        const size_t n = numbers.size();
        auto swapIfGreater = [&](size_t i, size_t j) {
            if (counts[i] > counts[j]) {
                std::swap(numbers[i], numbers[j]);
                std::swap(counts[i], counts[j]);
            }
        };
        if (n == 2) {
            swapIfGreater(0, 1);
        } else if (n == 3) {
            swapIfGreater(0, 1);
            swapIfGreater(0, 2);
            swapIfGreater(1, 2);
        } else if (n > 3 && n <= 16) {
            for (size_t i = 1; i < n; ++i)
                for (size_t j = i; j > 0 && counts[j] < counts[j - 1]; --j) swapIfGreater(j - 1, j);
        }
        std::reverse(numbers.begin(), numbers.end());
        std::reverse(counts.begin(), counts.end());
    }

    std::vector<int> numbers, counts;
};
}  // namespace

TEST(PlayerPriorityList, RanksAsThePlainSortAfterEveryCount) {
    // Long random runs over the pip numbers, and over enough made-up numbers
    // to pass the sixteen that the small-list rules cover; the longest runs
    // count numbers past the counts and keys that the packed ranking holds.
    std::mt19937 random(7);
    struct Runs {
        int range, runs, steps;
    };
    for (const Runs runs :
         {Runs{2, 200, 40}, Runs{4, 200, 40}, Runs{7, 600, 40}, Runs{20, 200, 40}, Runs{5, 20, 200}}) {
        const int range = runs.range;
        for (int run = 0; run < runs.runs; ++run) {
            PlayerPriorityList list;
            PlainRanking plain;
            std::uniform_int_distribution<int> pick(0, range - 1);
            for (int step = 0; step < runs.steps; ++step) {
                const int number = pick(random);
                list.addToNumber(number);
                plain.Add(number);
                ASSERT_EQ(list.OrderedNumbers(), plain.numbers)
                    << "range " << range << ", run " << run << ", step " << step;
                for (size_t i = 0; i < plain.numbers.size(); ++i)
                    ASSERT_EQ(list.CountOf(plain.numbers[i]), plain.counts[i]);
                // The ranks the computer players read, short lists falling back.
                const auto rank = [&](size_t r) { return plain.numbers[std::min(r, plain.numbers.size() - 1)]; };
                ASSERT_EQ(list.getTopNumber(), rank(0)) << "range " << range << ", run " << run << ", step " << step;
                ASSERT_EQ(list.getSecondNumber(), rank(1));
                ASSERT_EQ(list.getThirdNumber(), rank(2));
            }
        }
    }
}

TEST(PlayerPriorityList, RanksAsThePlainSortOverThousandsOfCounts) {
    // Long enough for the list to number its ties afresh several times, then
    // a made-up number, after which the list ranks its entries the plain way.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(-1, 6);
    PlayerPriorityList list;
    PlainRanking plain;
    for (int step = 0; step < 30000; ++step) {
        const int number = step == 20000 ? 99 : pick(random);
        list.addToNumber(number);
        plain.Add(number);
        if (step % 97 != 96 && step != 20000) continue;
        ASSERT_EQ(list.OrderedNumbers(), plain.numbers) << "step " << step;
        ASSERT_EQ(list.getTopNumber(), plain.numbers[0]) << "step " << step;
        ASSERT_EQ(list.getSecondNumber(), plain.numbers[1]) << "step " << step;
        ASSERT_EQ(list.getThirdNumber(), plain.numbers[2]) << "step " << step;
    }
}

TEST(PlayedTilesTallyMap, RemovesSymmetricallyAndListsPassNumbers) {
    PlayedTilesTallyMap map;
    EXPECT_TRUE(map.getListOfPassNumbers().empty());

    map.removeTile(DominoValues(5, 2));
    EXPECT_FALSE(map.MayHoldTile(2, 5));
    EXPECT_FALSE(map.MayHoldTile(5, 2));
    EXPECT_TRUE(map.MayHoldTile(5, 5));

    map.removeCompleteSuit(3);
    EXPECT_EQ(map.getListOfPassNumbers(), std::vector<int>{3});
    EXPECT_FALSE(map.MayHoldTile(6, 3));

    // Losing every tile of a number one by one also makes it a pass number.
    for (int i = 0; i <= 6; ++i) map.removeTile(i, 0);
    EXPECT_EQ(map.getListOfPassNumbers(), (std::vector<int>{0, 3}));
    EXPECT_EQ(map.PassNumbersMask(), 0b1001);

    // Numbers that name no tile change nothing (no write outside the map).
    map.removeTile(-1, 4);
    map.removeCompleteSuit(-2);
    map.removeCompleteSuit(7);
    EXPECT_TRUE(map.MayHoldTile(4, 4));
    EXPECT_EQ(map.getListOfPassNumbers(), (std::vector<int>{0, 3}));
}

TEST(PlayedTilesTallyMap, PassNumbersAreTheNumbersWithoutAPossibleTile) {
    // Maps emptied tile by tile and suit by suit, in a seeded order.
    uint64_t state = 3;
    const auto next = [&state](int n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<uint64_t>(n));
    };
    for (int map = 0; map < 200; ++map) {
        PlayedTilesTallyMap tally;
        for (int step = 0; step < 40; ++step) {
            if (next(8) == 0)
                tally.removeCompleteSuit(next(7));
            else
                tally.removeTile(next(7), next(7));
            int expected = 0;
            for (int n = 0; n <= 6; ++n) {
                bool any = false;
                for (int other = 0; other <= 6; ++other) any = any || tally.MayHoldTile(n, other);
                expected |= any ? 0 : 1 << n;
            }
            ASSERT_EQ(tally.PassNumbersMask(), expected) << "map " << map << ", step " << step;
        }
    }
}
