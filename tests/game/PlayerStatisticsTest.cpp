#include "game/PlayerStatistics.h"

#include <gtest/gtest.h>

TEST(PlayerStatistics, TheFileRoundTripsAndBadOnesAreRefusedByKey) {
    PlayerStatistics s;
    s.matchesPlayed = 3;
    s.matchesWon = 2;
    s.byLevel["hard"] = {3, 2, 1};
    s.roundsWon = 4;
    s.roundPoints = 90;
    PlayerStatistics read;
    std::string error;
    ASSERT_TRUE(player_statistics::Parse(player_statistics::Serialize(s), read, error)) << error;
    EXPECT_EQ(read, s);
    EXPECT_DOUBLE_EQ(s.AverageRoundPoints(), 22.5);

    std::string good = player_statistics::Serialize(s);
    struct Case {
        std::string from, to, error;
    };
    for (const Case& c : {Case{"\"rounds_won\":4", "\"rounds_won\":-4", "\"rounds_won\""},
                          Case{"\"rounds_won\":4", "\"rounds_won\":\"4\"", "\"rounds_won\""},
                          Case{"\"won\":2,", "\"won\":true,", "\"by_level\": \"hard\""},
                          Case{"\"format\":1", "\"format\":7", "\"format\""}}) {
        std::string text = good;
        text.replace(text.find(c.from), c.from.size(), c.to);
        PlayerStatistics kept = s;
        EXPECT_FALSE(player_statistics::Parse(text, kept, error)) << text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(kept, s);
    }
}
