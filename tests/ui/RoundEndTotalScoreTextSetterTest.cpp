/*
 * Runs the round-end score text from the call to its finished event and checks every text shown on
 * the way. The Setter helper builds a world with one text, two empty hands and the component, so
 * hands are filled after its construction and before Run. Run makes the call and steps the world,
 * collecting the texts. The last of them must be the base score plus the pips of the hands, and
 * the ones before it random numbers within the expected range.
 */
#include "ui/RoundEndTotalScoreTextSetter.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/ui/UIText.h"
#include "support/TestWorld.h"
#include "ui/UiFixtures.h"

namespace {
constexpr float kStep = 0.02f;  // one physics step per frame

struct Setter {
    std::unique_ptr<engine::World> world;
    RoundEndTotalScoreTextSetter* setter = nullptr;
    engine::UIText* text = nullptr;
    int finished = 0;
    std::vector<std::string> texts;  // every text written, in order

    // The numbers and flags are spliced into the scene as JSON literals, which is why the bools
    // are written out as true and false.
    Setter(int base, int changes, bool decorate, bool limit) {
        world =
            MakeTestWorld({R"({"format": 1, "assets": [
            {"id": "h0", "type": "DominoesRuntimeSetSO"}, {"id": "h1", "type": "DominoesRuntimeSetSO"}],
          "scenes": [{"name": "S", "objects": [{"name": "T", "components": [
            {"type": "UIText", "id": "text"},
            {"type": "RoundEndTotalScoreTextSetter", "targetText": "#text", "dominoesHands": ["@h0", "@h1"],
             "baseScoreToStartFrom": )" +
                           std::to_string(base) + R"(, "numberOfChangesBeforeFinalTextSet": )" +
                           std::to_string(changes) + R"(, "decorateFinalScoreText": )" + (decorate ? "true" : "false") +
                           R"(, "limitScoreTextShiftsToTotals": )" + (limit ? "true" : "false") + "}]}]}]}"});
        world->LoadScene("S");
        setter = world->FindObject("T")->GetComponent<RoundEndTotalScoreTextSetter>();
        text = world->FindObject("T")->GetComponent<engine::UIText>();
        // The listener holds this pointer, so a Setter must stay where it was built; a copied or
        // moved one would leave the count going to the old object.
        setter->onScoreSetAnimationFinished.AddListener([this] { ++finished; });
        world->Step(kStep);
    }
    // Calls the operation and steps until the animation has finished,
    // noting the text after the call and after every step.
    int Run() {
        setter->SetRoundEndScoreText();
        texts.push_back(text->GetText());
        int steps = 0;
        // The limit of 50 keeps an animation that never finishes from hanging the test; the step
        // count then fails the comparison. If the event fires within the call, the loop is skipped
        // and Run returns 0 with one text. finished is not reset, so use a new Setter for each
        // run.
        while (!finished && steps < 50) {
            world->Step(kStep);
            ++steps;
            texts.push_back(text->GetText());
        }
        return steps;
    }
};

// Checks the "- " and " -" around the number and returns what is between them: "- 13 -" has 6
// characters, so 2 are taken from position 2, giving 13.
int Undecorated(const std::string& s) {
    EXPECT_EQ(s.substr(0, 2), "- ") << s;
    EXPECT_EQ(s.substr(s.size() - 2), " -") << s;
    return std::stoi(s.substr(2, s.size() - 4));
}
}  // namespace

TEST(RoundEndTotalScoreTextSetter, EndsOnTheWrappedTotalOfBaseAndHands) {
    Setter s(0, 3, true, false);
    FillHand(*s.world, "h0", {{6, 6}});
    FillHand(*s.world, "h1", {{1, 0}});
    EXPECT_EQ(s.Run(), 3);
    EXPECT_EQ(s.finished, 1);
    // Three changes make four texts: one random number in the call, one after each of the first
    // two steps, and the total 0 + 12 + 1 = 13 at the third. This must be an ASSERT because the
    // loop below indexes the first three.
    ASSERT_EQ(s.texts.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        const int shown = Undecorated(s.texts[i]);
        EXPECT_GE(shown, 23);
        EXPECT_LT(shown, 155);
    }
    EXPECT_EQ(s.texts.back(), "- 13 -");
}

TEST(RoundEndTotalScoreTextSetter, RandomRangeAndDecorationFollowTheFlags) {
    struct Case {
        const char* name;
        int base, changes;
        bool decorate, limit;
        std::vector<std::pair<int, int>> hand;
        int lowest, highest;  // of the random numbers
        std::string final;
        int steps;
    };
    // The finals are base plus hand: 5 + 5 = 10 and 10 + 11 = 21. The step count equals the number
    // of changes, with -1 treated like 0. Those two rows without changes show no random number, so
    // their 0, 0 range is never compared.
    const Case cases[] = {
        {"no changes: final within the call", 5, 0, true, false, {{3, 2}}, 0, 0, "- 10 -", 0},
        {"negative changes", 5, -1, false, false, {{3, 2}}, 0, 0, "10", 0},
        {"limited to the totals", 10, 6, false, true, {{6, 5}}, 15, 25, "21", 6},
        {"empty hands, limited: always base + 5", 7, 4, true, true, {}, 12, 12, "- 7 -", 4},
    };
    for (const Case& c : cases) {
        Setter s(c.base, c.changes, c.decorate, c.limit);
        // Only h0 gets tiles; h1 stays empty and adds nothing to the total.
        FillHand(*s.world, "h0", c.hand);
        EXPECT_EQ(s.Run(), c.steps) << c.name;
        EXPECT_EQ(s.finished, 1) << c.name;
        EXPECT_EQ(s.texts.back(), c.final) << c.name;
        // Leaves out the last text, which is the final one and may lie outside the random range,
        // as 7 does against 12.
        for (size_t i = 0; i + 1 < s.texts.size(); ++i) {
            const int shown = c.decorate ? Undecorated(s.texts[i]) : std::stoi(s.texts[i]);
            EXPECT_GE(shown, c.lowest) << c.name;
            EXPECT_LE(shown, c.highest) << c.name;
        }
    }
}
