#include "ai/expert/DealSampler.h"

#include <gtest/gtest.h>

#include <map>

using expert::Bit;
using expert::DealSampler;
using expert::TileIndex;
using expert::TileMask;

TEST(DealSampler, EveryDealKeepsTheCountsAndTheNumbersPassedOn) {
    // Seat 0 observes; 1 lacks 6, 3 lacks 0; the 14 hidden tiles are 6-x, 5-x and 4-4.
    TileMask hidden = 0;
    int picked = 0;
    for (int t = 27; t >= 0 && picked < 14; --t, ++picked) hidden |= Bit(t);
    DealSampler sampler;
    const std::array<uint8_t, 3> lacks{uint8_t(1 << 6), 0, uint8_t(1 << 0)};
    ASSERT_TRUE(sampler.Prepare(hidden, {1, 2, 3}, {4, 5, 5}, lacks));
    expert::SearchRandom random(7);
    for (int i = 0; i < 2000; ++i) {
        std::array<TileMask, 4> hands{};
        sampler.Sample(random, hands);
        ASSERT_EQ(hands[0], 0u);
        EXPECT_EQ(std::popcount(hands[1]), 4);
        EXPECT_EQ(std::popcount(hands[2]), 5);
        EXPECT_EQ(std::popcount(hands[3]), 5);
        EXPECT_EQ(hands[1] | hands[2] | hands[3], hidden);
        EXPECT_EQ(hands[1] & expert::kNumberTiles[6], 0u);
        EXPECT_EQ(hands[3] & expert::kNumberTiles[0], 0u);
    }
}

TEST(DealSampler, DrawsEveryConsistentDealEquallyOften) {
    // Four tiles, seats holding 1, 1 and 2; seat 1 lacks 6, so it cannot
    // hold 6-6 or 6-5: of the 12 ways to deal, 6 remain.
    const TileMask hidden = Bit(TileIndex(6, 6)) | Bit(TileIndex(6, 5)) | Bit(TileIndex(1, 0)) | Bit(TileIndex(2, 0));
    DealSampler sampler;
    ASSERT_TRUE(sampler.Prepare(hidden, {1, 2, 3}, {1, 1, 2}, {uint8_t(1 << 6), 0, 0}));
    std::map<std::array<TileMask, 4>, int> seen;
    expert::SearchRandom random(11);
    constexpr int kDraws = 60'000;
    for (int i = 0; i < kDraws; ++i) {
        std::array<TileMask, 4> hands{};
        sampler.Sample(random, hands);
        ++seen[hands];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [deal, n] : seen) EXPECT_NEAR(n, kDraws / 6, kDraws / 6 * 0.05);
}

TEST(DealSampler, RefusesConstraintsNoDealMeets) {
    DealSampler sampler;
    const TileMask hidden = Bit(TileIndex(6, 6)) | Bit(TileIndex(6, 5));
    // Nobody may hold a six.
    EXPECT_FALSE(sampler.Prepare(hidden, {1, 2, 3}, {1, 1, 0}, {uint8_t(1 << 6), uint8_t(1 << 6), uint8_t(1 << 6)}));
    // Only seat 2 may hold a six, and it holds one tile.
    EXPECT_FALSE(sampler.Prepare(hidden, {1, 2, 3}, {1, 1, 0}, {uint8_t(1 << 6), 0, 0}));
    // More tiles than hands hold.
    EXPECT_FALSE(sampler.Prepare(hidden, {1, 2, 3}, {1, 0, 0}, {0, 0, 0}));
    EXPECT_TRUE(sampler.Prepare(hidden, {1, 2, 3}, {0, 1, 1}, {uint8_t(1 << 6), 0, 0}));
}
