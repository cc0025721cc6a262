/*
 * Checks the text form of the player's statistics: what Serialize writes must come back equal from
 * Parse, and damaged text must be refused with the key named and the caller's object unchanged.
 * The damaged texts are made by replacing a piece of a good one, so they rely on the exact
 * spelling Serialize uses, without spaces. Leaving out the daily section is accepted.
 */
#include "game/PlayerStatistics.h"

#include <gtest/gtest.h>

TEST(PlayerStatistics, TheFileRoundTripsAndBadOnesAreRefusedByKey) {
    PlayerStatistics s;
    s.matchesPlayed = 3;
    s.matchesWon = 2;
    s.byLevel["hard"] = {3, 2, 1};
    s.roundsWon = 4;
    s.roundPoints = 90;
    s.daily = {2, 1};
    PlayerStatistics read;
    std::string error;
    ASSERT_TRUE(player_statistics::Parse(player_statistics::Serialize(s), read, error)) << error;
    EXPECT_EQ(read, s);
    // 90 points over 4 rounds won.
    EXPECT_DOUBLE_EQ(s.AverageRoundPoints(), 22.5);

    std::string good = player_statistics::Serialize(s);
    struct Case {
        std::string from, to, error;
    };
    // The fifth case is well formed but impossible: 3 daily wins out of 2 played.
    for (const Case& c : {Case{"\"rounds_won\":4", "\"rounds_won\":-4", "\"rounds_won\""},
                          Case{"\"rounds_won\":4", "\"rounds_won\":\"4\"", "\"rounds_won\""},
                          Case{"\"won\":2,", "\"won\":true,", "\"by_level\": \"hard\""},
                          Case{"\"format\":1", "\"format\":7", "\"format\""},
                          Case{"\"matches_won\":1}", "\"matches_won\":3}", "\"daily\""},
                          Case{"\"daily\":{", "\"daily\":7,\"x\":{", "\"daily\""}}) {
        std::string text = good;
        // A piece that is not found makes replace throw, so a change in the written format shows
        // up here.
        text.replace(text.find(c.from), c.from.size(), c.to);
        PlayerStatistics kept = s;
        EXPECT_FALSE(player_statistics::Parse(text, kept, error)) << text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(kept, s);
    }
}

// A file written before the daily deals were counted reads as none played.
TEST(PlayerStatistics, AFileWithoutTheDailySectionReads) {
    PlayerStatistics s;
    s.matchesPlayed = 2;
    std::string text = player_statistics::Serialize(s);
    const size_t at = text.find(",\"daily\"");
    ASSERT_NE(at, std::string::npos) << text;
    // Erasing stops before the last brace, which closes the whole object, so the daily section
    // must be the last one.
    text.erase(at, text.rfind('}') - at);
    PlayerStatistics read;
    // Planted values show that a missing section is reset to zero.
    read.daily = {5, 5};
    std::string error;
    ASSERT_TRUE(player_statistics::Parse(text, read, error)) << error << "\n" << text;
    EXPECT_EQ(read, s);
}
