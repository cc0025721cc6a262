/*
 * Runs the two simplest strategies on small hands and compares the text of the move they announce.
 * The strategies report through an event, so the table adds a listener, hands over seat 0's hand
 * and memory, and reads what the listener stored. The random strategy is judged by its spread over
 * many seeds, the heaviest one by a single answer per case.
 */
#include "ai/RandomTurnPlayStrategySO.h"

#include <gtest/gtest.h>

#include <map>

#include "ai/AiFixture.h"
#include "ai/HeaviestTurnPlayStrategySO.h"

namespace {
struct BaselineTable : AiTable {
    explicit BaselineTable(uint64_t seed = 1)
        : AiTable({R"({"format": 1, "assets": [
            {"id": "random", "type": "RandomTurnPlayStrategySO", "tableSides": ["@side0", "@side1"]},
            {"id": "heaviest", "type": "HeaviestTurnPlayStrategySO", "tableSides": ["@side0", "@side1"]}]})"},
                  seed) {}
    std::string Play(const std::string& id) {
        std::string played = "none";
        auto* strategy = world->Asset<TurnPlayStrategySO>(id);
        auto& event = id == "random" ? world->Asset<RandomTurnPlayStrategySO>(id)->onTurnPlayDecided
                                     : world->Asset<HeaviestTurnPlayStrategySO>(id)->onTurnPlayDecided;
        event.AddListener([&](const TurnPlayDecision& d) { played = Describe(*this, d); });
        // A decided tile must also leave the hand, and a turn without a decision must leave the
        // hand as it was.
        const int before = hand[0]->ItemsCount();
        strategy->handleTurnPlay(hand[0], memory, nullptr);
        EXPECT_EQ(hand[0]->ItemsCount(), played == "none" ? before : before - 1);
        return played;
    }
};
}  // namespace

TEST(RandomTurnPlayStrategySO, DrawsEveryLegalMoveAndNothingElse) {
    struct Case {
        int a, b;
        std::vector<std::string> moves;
    };
    // On 3 and 5 the tile 5-3 fits both ends and counts as two moves. At -1 each tile fits, but is
    // offered on end 0 only.
    const Case cases[] = {
        {3, 5, {"5-3@0", "3-1@0", "5-3@1", "5-5@1"}},
        {5, 5, {"5-3@0", "5-5@0"}},  // one number on both ends: one position per tile
        {-1, -1, {"5-3@0", "3-1@0", "5-5@0", "6-2@0"}},
    };
    for (const Case& c : cases) {
        std::map<std::string, int> seen;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            BaselineTable t(seed);
            t.Hand(0, {{5, 3}, {3, 1}, {5, 5}, {6, 2}});
            t.Ends(c.a, c.b);
            ++seen[t.Play("random")];
        }
        // Equal sizes, together with each expected move being seen below, rule out any move that
        // is not listed.
        ASSERT_EQ(seen.size(), c.moves.size()) << c.a << "," << c.b;
        // Each move must come up more than half as often as an even draw would give: over 25 times
        // for four moves (even share 50), over 50 times for two (even share 100).
        for (const std::string& m : c.moves) EXPECT_GT(seen[m], 200 / static_cast<int>(c.moves.size()) / 2) << m;
    }
}

TEST(HeaviestTurnPlayStrategySO, PlaysTheMostPipsOnTheFirstEndThatFits) {
    struct Case {
        int a, b;
        const char* expected;
    };
    // On 6 and 3 both 5-3 and 6-2 have eight pips, and 5-3 wins because it comes earlier in the
    // hand, although it goes on the second end. On 3 and 5 the ten pips of 5-5 beat the eight of
    // 5-3.
    const Case cases[] = {{3, 5, "5-5@1"}, {1, 3, "5-3@1"}, {6, 3, "5-3@1"}, {6, 1, "6-2@0"}, {4, 4, "none"}};
    for (const Case& c : cases) {
        BaselineTable t;
        t.Hand(0, {{3, 1}, {5, 3}, {5, 5}, {6, 2}, {4, 2}});
        // The usual hand holds 4-2, which would fit, so the case with no legal move needs another
        // hand.
        if (c.a == 4) t.Hand(0, {{3, 1}, {5, 5}});
        t.Ends(c.a, c.b);
        EXPECT_EQ(t.Play("heaviest"), c.expected) << c.a << "," << c.b;
    }
}
