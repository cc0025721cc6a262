/*
 * Checks how a web address query becomes options: an empty result means success, otherwise the
 * text names the bad option and the options stay unchanged.
 */
#include "web/WebOptions.h"

#include <gtest/gtest.h>

TEST(WebOptions, ReadsTheAddressOptions) {
    WebOptions options;
    ASSERT_EQ(ParseWebOptions("?seed=7&lang=es&trace=1", options), "");
    EXPECT_TRUE(options.seedGiven);
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.language, "es");
    EXPECT_TRUE(options.trace);
}

TEST(WebOptions, DecodesValuesAndPassesOverOtherKeys) {
    WebOptions options;
    // The leading ? is optional, the empty pair in && is skipped, a bare trace counts as on, and
    // the malformed %zz is harmless under an unknown key.
    ASSERT_EQ(ParseWebOptions("utm_source=x&&lang=pt%2DBR&trace&ref=a%zz", options), "");
    EXPECT_EQ(options.language, "pt-BR");
    EXPECT_TRUE(options.trace);
    EXPECT_FALSE(options.seedGiven);
    ASSERT_EQ(ParseWebOptions("", options), "");
}

TEST(WebOptions, NamesTheBadOptionAndKeepsTheOldValues) {
    struct Case {
        const char* query;
        const char* named;
    };
    const Case cases[] = {
        {"?seed=-1", "seed"},    {"?seed=7x", "seed"},    {"?seed=99999999999999999999999", "seed"},
        {"?seed=", "seed"},      {"?lang=%3Bls", "lang"}, {"?lang=", "lang"},
        {"?trace=yes", "trace"},
    };
    for (const Case& c : cases) {
        WebOptions options;
        options.language = "fr";
        // Adding 1 skips the query's own ?, so ?seed=7x becomes ?lang=es&seed=7x. The valid lang
        // comes first, yet fr must survive.
        const std::string error = ParseWebOptions(std::string("?lang=es&") + (c.query + 1), options);
        EXPECT_NE(error.find(std::string("address option ") + c.named), std::string::npos) << c.query << ": " << error;
        EXPECT_EQ(options.language, "fr") << c.query;
        EXPECT_FALSE(options.seedGiven) << c.query;
    }
}
