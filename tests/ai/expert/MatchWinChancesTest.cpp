/*
 * Checks the win chances for a target of 200: even at 0-0, adding up to 1 when the two scores
 * swap, and exactly 1 or 0 once a side is at or past the target.
 */
#include "ai/expert/MatchWinChances.h"

#include <gtest/gtest.h>

TEST(MatchWinChances, EvenAtTheStartAndDecidedAtTheTarget) {
    const expert::MatchWinChances chances(200);
    EXPECT_NEAR(chances.Chance(0, 0), 0.5, 1e-9);
    EXPECT_NEAR(chances.Chance(120, 80) + chances.Chance(80, 120), 1.0, 1e-9);
    EXPECT_EQ(chances.Chance(200, 150), 1.0);
    EXPECT_EQ(chances.Chance(150, 230), 0.0);
    // More points never hurt, and near the end they count for more.
    for (int own = 0; own < 199; own += 7)
        for (int other = 0; other < 200; other += 13)
            EXPECT_LE(chances.Chance(own, other), chances.Chance(own + 1, other));
    // Both steps are 40 points against the same 100, so only the nearness to the target differs.
    EXPECT_GT(chances.Chance(190, 100) - chances.Chance(150, 100), chances.Chance(50, 100) - chances.Chance(10, 100));
}
