/*
 * Checks that a score text is rewritten from an integer variable on every frame while updating is
 * on, and left alone while it is off. The test changes the variable or the text, steps one frame
 * and reads the text back.
 */
#include "ui/ScoreUIIntValueRefresher.h"

#include <gtest/gtest.h>

#include "model/Variables.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/UIText.h"
#include "support/TestWorld.h"

TEST(ScoreUIIntValueRefresher, FollowsTheScoreWhileEnabledAndCatchesUpAfter) {
    auto world = MakeTestWorld({R"({"format": 1, "assets": [{"id": "score", "type": "IntVariableSO", "value": 7}],
      "scenes": [{"name": "S", "objects": [{"name": "T", "components": [
        {"type": "UIText", "id": "text"},
        {"type": "ScoreUIIntValueRefresher", "scoreReference": "@score", "scoreText": "#text"}]}]}]})"});
    world->LoadScene("S");
    auto* score = world->Asset<IntVariableSO>("score");
    auto* text = world->FindObject("T")->GetComponent<engine::UIText>();
    auto* refresher = world->FindObject("T")->GetComponent<ScoreUIIntValueRefresher>();
    EXPECT_TRUE(refresher->ScoreUpdatingEnabled());
    world->Step(kFrame);
    EXPECT_EQ(text->GetText(), "7");
    score->value = -12;
    world->Step(kFrame);
    EXPECT_EQ(text->GetText(), "-12");
    // Text written by someone else is put back even when the score stays.
    text->SetText("elsewhere");
    world->Step(kFrame);
    EXPECT_EQ(text->GetText(), "-12");

    refresher->ScoreUpdatingEnabled(false);
    // The new score must not appear while updating is off. The text written below must survive a
    // frame as well, so that something else can animate the same text meanwhile.
    score->value = 1250;
    world->Step(kFrame);
    EXPECT_EQ(text->GetText(), "-12");
    text->SetText("animating");
    world->Step(kFrame);
    EXPECT_EQ(text->GetText(), "animating");

    // Turning updating on is enough: the score changed earlier, and the next frame still shows it.
    refresher->ScoreUpdatingEnabled(true);
    world->Step(kFrame);
    EXPECT_EQ(text->GetText(), "1250");
}
