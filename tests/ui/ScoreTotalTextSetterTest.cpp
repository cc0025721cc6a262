/*
 * Follows a score text through its run of random numbers to the fixed end text "Total: 42 pts".
 * SetterWorld loads the text and the setter with a chosen number of shifts and takes one step
 * before the call under test. The first test then counts steps and random numbers until the end
 * text shows. The second compares the world's random generator with a copy taken before the
 * animation.
 */
#include "ui/ScoreTotalTextSetter.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/ui/UIText.h"
#include "support/TestWorld.h"

namespace {
constexpr float kStep = 0.02f;  // one physics step per frame

std::unique_ptr<engine::World> SetterWorld(int shifts) {
    auto world = MakeTestWorld({R"({"format": 1, "scenes": [{"name": "S", "objects": [{"name": "T", "components": [
        {"type": "UIText", "id": "text", "text": "start"},
        {"type": "ScoreTotalTextSetter", "targetText": "#text", "numberOfShifts": )" +
                                std::to_string(shifts) +
                                R"(, "endValue": 42, "smallestRandomValue": 10, "biggestRandomValue": 20,
         "prependingTextOnEnd": "Total: ", "appendingTextOnEnd": " pts"}]}]}]})"});
    world->LoadScene("S");
    world->Step(kStep);
    return world;
}
}  // namespace

TEST(ScoreTotalTextSetter, ShowsOneRandomNumberPerStepThenTheFinalText) {
    struct Case {
        int shifts;
        int randomTextsShown;  // N − 1, none for N ≤ 1
        int stepsToFinal;      // N, 0 when N ≤ 0
    };
    // With 4 shifts, steps 1 to 3 each show a random number and step 4 the end text, hence 3 and
    // 4. A single shift goes to the end text at its first step, and 0 or -2 set it within the
    // call.
    const Case cases[] = {{-2, 0, 0}, {0, 0, 0}, {1, 0, 1}, {4, 3, 4}};
    for (const Case& c : cases) {
        auto world = SetterWorld(c.shifts);
        auto* text = world->FindObject("T")->GetComponent<engine::UIText>();
        world->FindObject("T")->GetComponent<ScoreTotalTextSetter>()->SetScoreResumeText();
        int steps = 0, randomShown = 0;
        while (text->GetText() != "Total: 42 pts" && steps < 10) {
            world->Step(kStep);
            ++steps;
            // Checked again after the step because the end text may just have arrived, and
            // std::stoi would throw on "Total".
            if (text->GetText() != "Total: 42 pts") {
                const int shown = std::stoi(text->GetText());
                EXPECT_GE(shown, 10);
                EXPECT_LT(shown, 20);
                ++randomShown;
            }
        }
        EXPECT_EQ(text->GetText(), "Total: 42 pts") << c.shifts;
        EXPECT_EQ(steps, c.stepsToFinal) << c.shifts;
        EXPECT_EQ(randomShown, c.randomTextsShown) << c.shifts;
    }
}

TEST(ScoreTotalTextSetter, RunningDigitsLeaveTheGamesRandomNumbersAlone) {
    auto world = SetterWorld(6);
    // Declared as a value, so this is a copy that keeps the generator's state from before the
    // animation.
    engine::Random untouched = world->GetRandom();
    world->FindObject("T")->GetComponent<ScoreTotalTextSetter>()->SetScoreResumeText();
    // Eight steps outlast the six shifts, so the whole animation has run before the generators are
    // compared.
    for (int i = 0; i < 8; ++i) world->Step(kStep);
    // The wide range makes it unlikely that generators in different states give the same number by
    // chance.
    EXPECT_EQ(world->GetRandom().Range(0, 1000000), untouched.Range(0, 1000000))
        << "a deal after the animation must be the one the seed gives";
}
