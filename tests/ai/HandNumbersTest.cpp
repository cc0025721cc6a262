/*
 * Compares the answers HandNumbers gives after reading a hand once with those of the set's own
 * queries and the tile helpers, which serve as the reference. Its masks use one bit per tile, bit
 * i standing for the tile at index i of the hand, so the hand's order must be kept. Each hand is
 * asked about every pair of numbers from a range wider than the pips.
 */
#include "ai/HandNumbers.h"

#include <gtest/gtest.h>

#include "ai/AiFixture.h"
#include "ai/PlayerPriorityList.h"
#include "model/DominoTileValues.h"
#include "model/TileNumbers.h"

TEST(HandNumbers, AnswersAsTheHandsOwnQueries) {
    // Plain hands, doubles, a number held once, and numbers that are no pip
    // (the wildcards -1 and -2, a 9) on tiles and asked about.
    const std::initializer_list<std::pair<int, int>> hands[] = {
        {},
        {{6, 6}},
        {{6, 4}, {4, 4}, {4, 1}, {5, 0}},
        {{3, 3}, {2, 2}, {3, 2}, {6, 3}},
        {{6, 1}, {5, 1}, {1, 0}, {0, 0}, {2, 0}, {6, 6}, {5, 2}},
        {{-1, 3}, {-2, -2}, {9, 3}, {6, 6}, {9, 9}},
        {{3, -1}, {4, 3}, {5, 5}},
    };
    std::vector<int> asked;
    // Runs past both ends of the pips 0 to 6, so numbers that could index outside a table are
    // asked about as well.
    for (int n = -3; n <= 10; ++n) asked.push_back(n);
    asked.push_back(PlayerPriorityList::NoNumber);
    for (const auto& tiles : hands) {
        AiTable t;
        t.Hand(0, tiles);
        const DominoesRuntimeSetSO& hand = *t.hand[0];
        HandNumbers numbers;
        numbers.Read(hand);
        // Stops the test on a mismatch, because the loop below uses this count to index the hand.
        ASSERT_EQ(numbers.Count(), static_cast<int>(hand.items.size()));
        for (int a : asked) {
            EXPECT_EQ(numbers.TilesWithNumber(a), hand.GetAmountOfDominoesInSetWithNumber(a)) << "number " << a;
            EXPECT_EQ(numbers.HoldsDouble(a), hand.SetContainsDoubleForNumber(a)) << "double " << a;
            for (int b : asked)
                EXPECT_EQ(numbers.HoldsTile(a, b), hand.SetContainsDominoWithValues(a, b)) << a << "-" << b;
        }
        for (int i = 0; i < numbers.Count(); ++i) {
            DominoTileValues* tile = hand.items[static_cast<size_t>(i)];
            const HandNumbers::Tile& read = numbers[i];
            const std::string name = tile_numbers::Values(tile).ToString();
            // Tests whether the tile at index i is in a mask.
            const auto in = [i](HandNumbers::Mask mask) { return ((mask >> i) & 1u) != 0; };
            EXPECT_EQ(read.tile, tile);
            EXPECT_EQ(in(numbers.Doubles()), tile_numbers::IsDouble(tile)) << name;
            // In the hand 6-4, 4-4, 4-1, 5-0 the tile 6-4 is unique as the only 6, while 4-4 is
            // not, since other tiles carry a 4.
            EXPECT_EQ(in(numbers.Uniques()), hand.DominoTileHasLastOfNumberInSet(tile)) << name;
            EXPECT_EQ(numbers.IsLastOfANumber(tile), hand.DominoTileHasLastOfNumberInSet(tile)) << name;
            for (int end : asked) {
                const bool fits = tile_numbers::HasValue(tile, end);
                const int leaves = tile_numbers::ResultingSideNumber(tile, end);
                EXPECT_EQ(tile_numbers::Fits(read.first, read.second, end), fits);
                EXPECT_EQ(read.ResultingSideNumber(end), leaves);
                EXPECT_EQ(in(numbers.FittingOn(end)), fits) << name << " on " << end;
                // A tile belongs here only if it both fits and leaves that number: 6-4 on 6 leaves
                // 4. The fit has to be part of the test, because a resulting number alone says
                // nothing about whether the play is legal.
                for (int left : asked)
                    EXPECT_EQ(in(numbers.Leaving(end, left)), fits && leaves == left)
                        << name << " on " << end << " leaving " << left;
            }
        }
    }
}

TEST(HandNumbers, ReadsTheFirstSixtyFourTilesOfALongerHand) {
    // More tiles than any set has: the masks hold the first 64.
    AiTable t;
    t.hand[0]->items.clear();
    // Each tile carries a 6, so the count of sixes further down equals the number of tiles read:
    // 64, not 70.
    for (int i = 0; i < 70; ++i) t.hand[0]->items.push_back(t.Tile(i % 7, 6));
    HandNumbers numbers;
    numbers.Read(*t.hand[0]);
    EXPECT_EQ(numbers.Count(), 64);
    // A full mask is the edge case: (1 << count) - 1 cannot produce it, as shifting by the full
    // width is undefined.
    EXPECT_EQ(numbers.All(), ~HandNumbers::Mask{0});
    EXPECT_EQ(numbers.TilesWithNumber(6), 64);
    EXPECT_EQ(numbers[63].tile, t.hand[0]->items[63]);
}
