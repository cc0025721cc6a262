#include "ai/PriorityNumberPlayActionSO.h"

#include <gtest/gtest.h>

#include "ai/ActionFixture.h"

namespace {
struct Member {
    const char* name;
    bool partner;
    bool keepsUniques;
    int end;  // with both ends showing one number: suggested 0, discouraged 1
};
const Member kMembers[] = {
    {"PlayTopNumberOnSuggestedSideActionSO", false, true, 0},
    {"PlayTopNumberOnDiscouragedSideActionSO", false, true, 1},
    {"PlaySecondNumberOnSuggestedSideActionSO", false, true, 0},
    {"PlaySecondNumberOnDiscouragedSideActionSO", false, true, 1},
    {"PlayThirdNumberOnSuggestedSideActionSO", false, true, 0},
    {"PlayThirdNumberOnDiscouragedSideActionSO", false, true, 1},
    {"PlayPartnerTopNumberOnSuggestedSideActionSO", true, false, 0},
    {"PlayPartnerTopNumberOnDiscouragedSideActionSO", true, false, 1},
    {"PlayPartnerSecondNumberOnSuggestedSideActionSO", true, false, 0},
    {"PlayPartnerSecondNumberOnDiscouragedSideActionSO", true, false, 1},
    {"PlayPartnerThirdNumberOnSuggestedSideActionSO", true, false, 0},
    {"PlayPartnerThirdNumberOnDiscouragedSideActionSO", true, false, 1},
    {"PlayPartnerTopNumberOnSuggestedSideKeepingUniquesActionSO", true, true, 0},
    {"PlayPartnerTopNumberOnDiscouragedSideKeepingUniquesActionSO", true, true, 1},
    {"PlayPartnerSecondNumberOnSuggestedSideKeepingUniquesActionSO", true, true, 0},
    {"PlayPartnerSecondNumberOnDiscouragedSideKeepingUniquesActionSO", true, true, 1},
    {"PlayPartnerThirdNumberOnSuggestedSideKeepingUniquesActionSO", true, true, 0},
    {"PlayPartnerThirdNumberOnDiscouragedSideKeepingUniquesActionSO", true, true, 1},
};
}  // namespace

TEST(PriorityNumberPlayActionSO, EveryMemberPlaysTheTileLeavingItsNumberOnItsEnd) {
    // One-number lists: top, second and third are all 5. Both ends show 2.
    for (bool partnersList : {false, true}) {
        ActionTable t;
        t.Count(partnersList ? 2 : 0, {5});
        t.Ends(2, 2);
        for (const Member& m : kMembers) {
            // 5-2 leaves 5 and is not unique (6-5 carries 5, 2-1 carries 2).
            t.Hand(0, {{5, 2}, {2, 1}, {6, 5}});
            const std::string expected = m.partner == partnersList ? "5-2@" + std::to_string(m.end) : "none";
            EXPECT_EQ(t.Act(m.name), expected) << m.name;
            // Now 5-2 is the only tile carrying 5.
            t.Hand(0, {{5, 2}, {2, 1}, {6, 4}});
            const std::string whenUnique =
                m.partner == partnersList && !m.keepsUniques ? "5-2@" + std::to_string(m.end) : "none";
            EXPECT_EQ(t.Act(m.name), whenUnique) << m.name << " with 5-2 unique";
        }
    }
}

TEST(PriorityNumberPlayActionSO, RanksDoublesAndTheEmptyLine) {
    ActionTable t;
    t.Count(2, {1, 4, 6});  // partner's order 6, 1, 4
    t.Hand(0, {{4, 4}, {6, 4}, {4, 1}, {3, 0}});
    t.Ends(4, 4);
    EXPECT_EQ(t.Act("PlayPartnerTopNumberOnSuggestedSideActionSO"), "6-4@0");
    EXPECT_EQ(t.Act("PlayPartnerSecondNumberOnSuggestedSideActionSO"), "4-1@0");
    EXPECT_EQ(t.Act("PlayPartnerThirdNumberOnDiscouragedSideActionSO"), "4-4@1");  // a double leaves its number
    // On the empty line the number left open is the tile's first value.
    t.Ends(-1, -1);
    EXPECT_EQ(t.Act("PlayPartnerTopNumberOnSuggestedSideActionSO"), "6-4@0");
    EXPECT_EQ(t.Act("PlayPartnerSecondNumberOnSuggestedSideActionSO"), "none");
    // An empty list never plays.
    EXPECT_EQ(t.Act("PlayTopNumberOnSuggestedSideActionSO"), "none");
}

TEST(PriorityNumberPlayActionSO, ATileThatFitsOneEndIsPlayedOnlyByTheRuleNamingThatEnd) {
    // 5-2 fits only the end showing 2 (the second) and leaves 5 there; it
    // is not unique (6-5 carries 5, 2-1 carries 2). Whichever end the
    // analyser suggests, exactly one of the pair plays it.
    ActionTable t;
    t.Count(0, {5});
    t.Hand(0, {{5, 2}, {2, 1}, {6, 5}});
    for (const auto& [first, second] : {std::pair{3, 2}, std::pair{0, 2}}) {
        t.Ends(first, second);
        const std::string suggested = t.Act("PlayTopNumberOnSuggestedSideActionSO");
        const std::string discouraged = t.Act("PlayTopNumberOnDiscouragedSideActionSO");
        EXPECT_EQ(suggested == "none" ? discouraged : suggested, "5-2@1") << first;
        EXPECT_EQ(suggested == "none" ? suggested : discouraged, "none") << first;
    }
}
