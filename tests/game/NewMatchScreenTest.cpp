// The new-match screen of the shipped Game scene, tapped as a player would.
#include <gtest/gtest.h>

#include "flow/PlayerTurnPlayProcessorSO.h"
#include "flow/TurnPlayStrategySO.h"
#include "game/MatchChoicesSO.h"
#include "game/MatchJournalSO.h"
#include "model/GameEventSO.h"
#include "model/TableCoverSO.h"
#include "model/Variables.h"
#include "support/GameTable.h"
#include "support/RunProgram.h"

namespace {

// The event bypasses the menu and its abandon question, so this also works while a match is in
// progress, as when the seed test opens the screen a second time.
void OpenNewMatchScreen(GameTable& t) {
    t.Asset<GameEventSO>("newMatchScreenRequested")->Raise();
    t.Frames(2);
}

// The seat number is part of the asset name, so seat 2 reads seat2TurnProcessor. The id returned
// is that of the strategy the seat plays with now, such as "easy".
std::string PlayerOf(GameTable& t, int seat) {
    return t.Asset<PlayerTurnPlayProcessorSO>("seat" + std::to_string(seat) + "TurnProcessor")
        ->TurnPlayAlgorithm()
        ->Id();
}

}  // namespace

TEST(NewMatchScreen, StepsThroughTheChoicesAndPlayStartsAMatchWithThem) {
    GameTable t("new-match");
    OpenNewMatchScreen(t);
    ASSERT_TRUE(t.Shown("NewMatchScreen"));
    // The game waits under the screen.
    EXPECT_TRUE(t.Asset<TableCoverSO>("tableCover")->IsCovered());
    // The taps below step on from these starting values, so a changed default would shift every
    // later expectation.
    EXPECT_EQ(t.Text("NewMatchScreen/OpponentsButton/Value"), "Hard");
    EXPECT_EQ(t.Text("NewMatchScreen/TargetButton/Value"), "200");
    EXPECT_EQ(t.Text("NewMatchScreen/PaceButton/Value"), "Normal");

    t.Tap("NewMatchScreen/OpponentsButton");  // hard -> expert
    t.Tap("NewMatchScreen/OpponentsButton");  // expert -> easy (the levels wrap round)
    t.Tap("NewMatchScreen/PartnerButton");    // hard -> expert
    t.Tap("NewMatchScreen/TargetButton");     // 200 -> 250
    t.Tap("NewMatchScreen/PaceButton");       // normal -> fast
    EXPECT_EQ(t.Text("NewMatchScreen/OpponentsButton/Value"), "Easy");
    EXPECT_EQ(t.Text("NewMatchScreen/PartnerButton/Value"), "Expert");
    EXPECT_EQ(t.Text("NewMatchScreen/TargetButton/Value"), "250");
    EXPECT_EQ(t.Text("NewMatchScreen/PaceButton/Value"), "Fast");

    // A score is planted because it would otherwise be 0 already, and the reset by Play could not
    // be seen.
    t.Asset<IntVariableSO>("teamAScore")->value = 40;
    // The delay is read before Play changes it. The fast pace is checked as half of it, so a delay
    // of 2 seconds would have to become 1.
    const float turnDelay = t.Asset<FloatVariableSO>("turnDelaySeconds")->value;
    t.Tap("NewMatchScreen/PlayButton");
    EXPECT_FALSE(t.Shown("NewMatchScreen"));
    EXPECT_FALSE(t.Asset<TableCoverSO>("tableCover")->IsCovered());
    EXPECT_EQ(t.Asset<IntVariableSO>("teamAScore")->value, 0);  // a new match
    EXPECT_EQ(t.Asset<IntVariableSO>("matchWinningScore")->value, 250);
    // The bonus limit moves along with the target: 225 belongs to a target of 250.
    EXPECT_EQ(t.Asset<IntVariableSO>("bonusLimitScore")->value, 225);
    EXPECT_FLOAT_EQ(t.Asset<FloatVariableSO>("turnDelaySeconds")->value, turnDelay * 0.5f);
    // The opponents' choice goes to seats 1 and 3 and the partner's to seat 2, while seat 0 stays
    // with the person.
    EXPECT_EQ(PlayerOf(t, 1), "easy");
    EXPECT_EQ(PlayerOf(t, 3), "easy");
    EXPECT_EQ(PlayerOf(t, 2), "expert");
    EXPECT_EQ(PlayerOf(t, 0), "humanPlayer");

    // Remembered: the file is written, and the next start reads it.
    const std::string file = ReadTextFile(t.data / "choices.json");
    EXPECT_NE(file.find("\"opponents\": \"easy\""), std::string::npos) << file;
    auto* choices = t.Asset<MatchChoicesSO>("matchChoices");
    // Default choices replace the ones in memory, so 250 and fast can only come from the file.
    // This call must leave the file alone, or the load would bring the defaults back.
    choices->SetChoices({});
    choices->LoadChoices();
    EXPECT_EQ(choices->Choices().target, 250);
    EXPECT_EQ(choices->Choices().pace, "fast");
}

// The window's --seed: the first match the player starts is that deal, the
// next ones are dealt anew.
TEST(NewMatchScreen, TheFirstMatchPlayedIsTheDealOfTheSeedOptionAndOnlyTheFirst) {
    GameTable t("new-match-seed");
    auto* journal = t.Asset<MatchJournalSO>("matchJournal");
    // The seed is kept for one match only. The first Play uses it up, and the second must get
    // another.
    journal->DealNextNewMatchFrom(424242);
    OpenNewMatchScreen(t);
    t.Tap("NewMatchScreen/PlayButton");
    EXPECT_EQ(journal->Journal().seed, 424242u);
    OpenNewMatchScreen(t);
    t.Tap("NewMatchScreen/PlayButton");
    EXPECT_NE(journal->Journal().seed, 424242u);
}

TEST(NewMatchScreen, BackLeavesTheMatchAsItWas) {
    GameTable t("new-match-back");
    t.Asset<IntVariableSO>("teamAScore")->value = 40;
    OpenNewMatchScreen(t);
    // The step from 200 to 250 stays on the screen. The choices reach the match and the file only
    // with Play, so after Back the winning score is still 200 and no file exists.
    t.Tap("NewMatchScreen/TargetButton");
    t.Tap("NewMatchScreen/NewMatchBackButton");
    EXPECT_FALSE(t.Shown("NewMatchScreen"));
    EXPECT_FALSE(t.Asset<TableCoverSO>("tableCover")->IsCovered());
    EXPECT_EQ(t.Asset<IntVariableSO>("teamAScore")->value, 40);
    EXPECT_EQ(t.Asset<IntVariableSO>("matchWinningScore")->value, 200);
    EXPECT_FALSE(std::filesystem::exists(t.data / "choices.json"));
}

TEST(NewMatchScreen, FitsEveryScreenShapeInEveryLanguage) {
    for (const char* language : {"en", "es", "pt", "fr"}) {
        for (const ScreenShape& shape : kScreenShapes) {
            SCOPED_TRACE(std::string(language) + " " + shape.name);
            GameTable t(std::string("new-match-fit-") + language, language, shape.width, shape.height);
            OpenNewMatchScreen(t);
            // The first tap goes from normal to fast, the second from fast to relaxed.
            t.Tap("NewMatchScreen/PaceButton");  // relaxed: the longest pace name
            t.Tap("NewMatchScreen/PaceButton");
            EXPECT_GE(t.CheckTextsFit(350), 11);  // a label may take two lines
            if (std::string(shape.name) == "standard") {
                // Only the standard shape is pictured, once per language.
                const std::string shot = t.Screenshot(std::string("new-match-") + language);
                if (!shot.empty()) std::printf("new-match screen: %s\n", shot.c_str());
            }
        }
    }
}
