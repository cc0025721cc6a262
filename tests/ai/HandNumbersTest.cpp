#include "ai/HandNumbers.h"

#include <gtest/gtest.h>

#include "ai/AiFixture.h"
#include "model/TileNumbers.h"

TEST(HandNumbers, AnswersAsTheHandsOwnQueries) {
    // Plain hands, doubles, a number held once, and numbers that are no pip
    // (the wildcards -1 and -2, a 9).
    const std::initializer_list<std::pair<int, int>> hands[] = {
        {},
        {{6, 6}},
        {{6, 4}, {4, 4}, {4, 1}, {5, 0}},
        {{3, 3}, {2, 2}, {3, 2}, {6, 3}},
        {{6, 1}, {5, 1}, {1, 0}, {0, 0}, {2, 0}, {6, 6}, {5, 2}},
        {{-1, 3}, {-2, -2}, {9, 3}, {6, 6}, {9, 9}},
    };
    for (const auto& tiles : hands) {
        AiTable t;
        t.Hand(0, tiles);
        HandNumbers counts;
        counts.Read(*t.hand[0]);
        for (int n = -3; n <= 10; ++n)
            EXPECT_EQ(counts.TilesWithNumber(n), t.hand[0]->GetAmountOfDominoesInSetWithNumber(n))
                << "number " << n << " in a hand of " << tiles.size();
        for (const DominoTileValues* tile : t.hand[0]->items)
            EXPECT_EQ(counts.IsLastOfANumber(tile), t.hand[0]->DominoTileHasLastOfNumberInSet(tile))
                << tile_numbers::Values(tile).ToString();
        for (int a = -3; a <= 10; ++a) {
            EXPECT_EQ(counts.HoldsDouble(a), t.hand[0]->SetContainsDoubleForNumber(a)) << "double " << a;
            for (int b = -3; b <= 10; ++b)
                EXPECT_EQ(counts.HoldsTile(a, b), t.hand[0]->SetContainsDominoWithValues(a, b)) << a << "-" << b;
        }
        std::vector<DominoTileValues*> doubles;
        for (DominoTileValues* tile : t.hand[0]->items)
            if (tile_numbers::IsDouble(tile)) doubles.push_back(tile);
        ASSERT_EQ(counts.Doubles().size(), doubles.size());
        for (size_t i = 0; i < doubles.size(); ++i) EXPECT_EQ(counts.Doubles()[i].tile, doubles[i]);
        ASSERT_EQ(counts.Tiles().size(), t.hand[0]->items.size());
        for (size_t i = 0; i < counts.Tiles().size(); ++i) {
            const HandNumbers::Tile& read = counts.Tiles()[i];
            EXPECT_EQ(read.tile, t.hand[0]->items[i]);
            for (int n = -3; n <= 10; ++n) {
                EXPECT_EQ(tile_numbers::Fits(read.first, read.second, n), tile_numbers::HasValue(read.tile, n));
                EXPECT_EQ(read.ResultingSideNumber(n), tile_numbers::ResultingSideNumber(read.tile, n));
            }
        }
    }
}

TEST(HandNumbers, TheMemoryReadsAfreshOutsideADecision) {
    AiTable t;
    t.Hand(0, {{6, 4}, {4, 1}});
    EXPECT_EQ(t.memory->ReadHand(*t.hand[0]).TilesWithNumber(4), 2);
    t.Hand(0, {{6, 4}});
    EXPECT_EQ(t.memory->ReadHand(*t.hand[0]).TilesWithNumber(4), 1);
    t.memory->OpenTurnDecision();
    t.Hand(1, {{4, 4}, {4, 2}, {4, 0}});
    EXPECT_EQ(t.memory->ReadHand(*t.hand[1]).TilesWithNumber(4), 3) << "another hand is counted for itself";
    EXPECT_EQ(t.memory->ReadHand(*t.hand[0]).TilesWithNumber(4), 1);
    t.memory->CloseTurnDecision();
    t.Hand(0, {{5, 5}});
    EXPECT_EQ(t.memory->ReadHand(*t.hand[0]).TilesWithNumber(4), 0);
}
