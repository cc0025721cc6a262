#include "flow/DecisionClock.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DecisionTimes, QuantilesReadWithinTheBucketWidth) {
    DecisionTimes times;
    EXPECT_EQ(times.Quantile(0.5), 0);
    // 1 to 1000 microseconds, one each.
    for (int us = 1; us <= 1000; ++us) times.Add(us);
    EXPECT_EQ(times.Count(), 1000);
    EXPECT_NEAR(times.Quantile(0.5), 500, 500 * 0.015);
    EXPECT_NEAR(times.Quantile(0.99), 990, 990 * 0.015);
    EXPECT_NEAR(times.Quantile(1.0), 1000, 1000 * 0.015);
    // Histograms of two tables add up.
    DecisionTimes slow;
    for (int i = 0; i < 1000; ++i) slow.Add(5000);
    times.Merge(slow);
    EXPECT_EQ(times.Count(), 2000);
    EXPECT_NEAR(times.Quantile(0.75), 5000, 5000 * 0.015);
    EXPECT_NEAR(times.Quantile(0.25), 500, 500 * 0.015);
}

// Every time lands in a bucket: the smallest, the largest and what is not a
// time at all read at the ends of the range.
TEST(DecisionTimes, TimesOutsideTheRangeReadAtItsEnds) {
    struct Case {
        double added, reads;
    };
    const Case cases[] = {{0, 0.05},        {-3, 0.05},     {std::nan(""), 0.05}, {0.05, 0.05},
                          {0.0501, 0.0502}, {1e13, 6.85e9}, {INFINITY, 6.85e9},   {3.6e9, 3.6e9}};
    for (const Case& c : cases) {
        DecisionTimes times;
        times.Add(c.added);
        EXPECT_NEAR(times.Quantile(1.0), c.reads, c.reads * 0.015) << c.added;
    }
}

TEST(DecisionClock, CountsEveryDecisionOfItsSeatsAndTimesAUniformSample) {
    // Only the addresses of the turn processors are compared.
    const int seats[4] = {};
    const auto seat = [&seats](int s) { return reinterpret_cast<const PlayerTurnPlayProcessorSO*>(&seats[s]); };
    DecisionClock clock({seat(0), seat(1), seat(2), seat(3)});
    const int stranger = 0;
    for (int i = 0; i < 8000; ++i) {
        clock.Begin(seat(i % 4));
        clock.End();
        clock.End();  // a second end is not another decision
        clock.Begin(reinterpret_cast<const PlayerTurnPlayProcessorSO*>(&stranger));
        clock.End();  // nor is a seat the clock does not know
    }
    for (int team = 0; team < 2; ++team) {
        const DecisionTimes& times = clock.Team(team);
        EXPECT_EQ(times.Count(), 4000);
        EXPECT_NEAR(static_cast<double>(times.Timed()), 4000.0 / DecisionClock::kSampleEvery, 100) << team;
        EXPECT_GT(times.Quantile(0.5), 0);
    }
    DecisionTimes merged = clock.Team(0);
    merged.Merge(clock.Team(1));
    EXPECT_EQ(merged.Count(), 8000);
    EXPECT_EQ(merged.Timed(), clock.Team(0).Timed() + clock.Team(1).Timed());
}
