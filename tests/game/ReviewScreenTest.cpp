// The review screen of the shipped Game scene: a match is played to its end,
// Review is tapped on the match-end screen, and the review made off the main
// thread is the one `dominoes review` makes of the same match, stepped
// through with the arrow keys and buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "flow/PlayerTurnPlayProcessorSO.h"
#include "flow/TurnPlayStrategySO.h"
#include "game/GameWorld.h"
#include "game/MatchArchive.h"
#include "game/MatchChoicesSO.h"
#include "game/MatchJournalSO.h"
#include "game/MatchReviewSO.h"
#include "model/GameEventSO.h"
#include "model/Variables.h"
#include "support/GameTable.h"

namespace {

float Alpha(GameTable& t, const std::string& path) {
    engine::SceneObject* o = t.Find(path);
    auto* g = o ? o->GetComponent<engine::UIGraphic>() : nullptr;
    return g ? g->GetColor().a : -1;
}

// Plays a one-round match to the match-end screen, seat 0 by a computer player.
void PlayToMatchEnd(GameTable& t) {
    t.Asset<MatchChoicesSO>("matchChoices")->SetOverrides("", "", 1);  // kept in the journal the review replays
    t.Asset<GameEventSO>("newMatchScreenRequested")->Raise();
    t.Frames(2);
    t.Tap("NewMatchScreen/PlayButton");
    t.Asset<PlayerTurnPlayProcessorSO>("seat0TurnProcessor")->SetTurnPlayAlgorithm(t.Asset<TurnPlayStrategySO>("easy"));
    for (int i = 0; i < 60 * 600 && Alpha(t, "MatchEndScreen/ReviewButton") < 1; ++i) t.Frames(1);
    ASSERT_EQ(Alpha(t, "MatchEndScreen/ReviewButton"), 1.0f) << "the match-end screen did not come";
}

}  // namespace

TEST(ReviewScreen, ReviewIsMadeOffTheMainThreadAndSteppedThroughByKeysAndButtons) {
    GameTable t("review-screen");
    PlayToMatchEnd(t);
    auto* review = t.Asset<MatchReviewSO>("lastMatchReview");
    t.Tap("MatchEndScreen/ReviewButton");
    ASSERT_TRUE(t.Shown("ReviewScreen"));
    // The frames went on while the expert weighs the decisions.
    EXPECT_EQ(review->Poll(), MatchReviewSO::State::Working);
    EXPECT_EQ(t.Text("ReviewScreen/Summary"), "Reviewing the match...");
    for (int i = 0; i < 600 && review->Poll() == MatchReviewSO::State::Working; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        t.Frames(1);
    }
    ASSERT_EQ(review->Poll(), MatchReviewSO::State::Ready) << review->Review().error;
    t.Frames(1);

    // The same review as the headless command's.
    std::vector<engine::ConfigError> errors;
    const MatchReview expected =
        ReviewMatch(LogicOnlyWorldDocuments(DOMINOES_CONFIG_DIR, errors),
                    match_archive::ToReviewedMatch(t.Asset<MatchJournalSO>("matchJournal")->Journal()), {});
    ASSERT_TRUE(errors.empty());
    EXPECT_EQ(ReviewJson(review->Review()), ReviewJson(expected));
    const size_t n = expected.decisions.size();
    ASSERT_GE(n, 2u) << "the seed gives too few decisions to step through";
    EXPECT_EQ(t.Text("ReviewScreen/Seed"),
              "Deal: " + std::to_string(t.Asset<MatchJournalSO>("matchJournal")->Journal().seed));
    const std::string summary = t.Text("ReviewScreen/Summary");
    EXPECT_EQ(summary.rfind("Accuracy: ", 0), 0u) << summary;
    EXPECT_NE(summary.find("Costliest: #"), std::string::npos) << summary;

    const auto press = [&t](const char* key) {
        t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, key);
        t.Frames(2);
    };
    const std::string first = "#1 / " + std::to_string(n);
    EXPECT_EQ(t.Text("ReviewScreen/Decision").rfind(first, 0), 0u) << t.Text("ReviewScreen/Decision");
    press("Left");  // nothing before the first
    EXPECT_EQ(review->Current(), 0);
    press("Right");
    EXPECT_EQ(t.Text("ReviewScreen/Decision").rfind("#2 / ", 0), 0u) << t.Text("ReviewScreen/Decision");
    t.Tap("ReviewScreen/PreviousButton");
    EXPECT_EQ(review->Current(), 0);
    t.Tap("ReviewScreen/NextButton");
    EXPECT_EQ(review->Current(), 1);
    const JudgedDecision& shown = expected.decisions[1];
    const std::string decision = t.Text("ReviewScreen/Decision");
    EXPECT_NE(decision.find("Played: " + shown.tile), std::string::npos) << decision;
    EXPECT_NE(decision.find("Best: " + shown.bestTile), std::string::npos) << decision;

    const std::string shot = t.Screenshot("review-en");
    if (!shot.empty()) std::printf("review screen: %s\n", shot.c_str());
    t.Tap("ReviewScreen/ReviewBackButton");
    EXPECT_FALSE(t.Shown("ReviewScreen"));
}

TEST(ReviewScreen, FitsEveryScreenShapeInEveryLanguage) {
    for (const char* language : {"en", "es", "pt", "fr"}) {
        for (const ScreenShape& shape : kScreenShapes) {
            SCOPED_TRACE(std::string(language) + " " + shape.name);
            GameTable t(std::string("review-fit-") + language, language, shape.width, shape.height);
            PlayToMatchEnd(t);
            EXPECT_GE(t.CheckTextsFit(300), 9);  // the match-end screen
            t.Tap("MatchEndScreen/ReviewButton");
            auto* review = t.Asset<MatchReviewSO>("lastMatchReview");
            for (int i = 0; i < 600 && review->Poll() == MatchReviewSO::State::Working; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            t.Frames(2);
            EXPECT_GE(t.CheckTextsFit(370), 6);
            if (std::string(shape.name) == "standard") {
                const std::string shot = t.Screenshot(std::string("review-") + language);
                if (!shot.empty()) std::printf("review screen: %s\n", shot.c_str());
            }
        }
    }
}

TEST(ReviewScreen, OpensTheReviewOfAKeptMatchByItsRecord) {
    GameTable t("review-kept");
    std::filesystem::create_directories(t.data);  // the window's journal, kept in the data folder
    t.Asset<MatchJournalSO>("matchJournal")->SetFile((t.data / match_journal::kFileName).string());
    PlayToMatchEnd(t);
    const std::vector<std::filesystem::path> kept = match_archive::List(t.data);
    ASSERT_EQ(kept.size(), 1u) << "the finished match is kept";
    auto* review = t.Asset<MatchReviewSO>("lastMatchReview");

    const std::filesystem::path damaged = t.data / "damaged.json";
    std::ofstream(damaged) << "{\"format\": 1, \"seed\": ";
    review->ReviewArchivedMatch(damaged.string());
    EXPECT_EQ(review->Poll(), MatchReviewSO::State::Failed);
    EXPECT_NE(review->Review().error.find("damaged.json"), std::string::npos) << review->Review().error;
    t.Tap("MatchEndScreen/ReviewButton");  // opens the screen on the last match again
    t.Asset<MatchReviewSO>("lastMatchReview")->ReviewArchivedMatch(damaged.string());
    t.Frames(1);
    EXPECT_EQ(t.Text("ReviewScreen/Summary"), "This match cannot be reviewed");

    review->ReviewArchivedMatch(kept[0].string());
    for (int i = 0; i < 600 && review->Poll() == MatchReviewSO::State::Working; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(review->Poll(), MatchReviewSO::State::Ready) << review->Review().error;
    ReviewedMatch match;
    std::string error;
    ASSERT_TRUE(match_archive::Read(kept[0], match, error)) << error;
    std::vector<engine::ConfigError> errors;
    EXPECT_EQ(ReviewJson(review->Review()),
              ReviewJson(ReviewMatch(LogicOnlyWorldDocuments(DOMINOES_CONFIG_DIR, errors), match, {})));
    t.Frames(1);
    EXPECT_EQ(t.Text("ReviewScreen/Seed"), "Deal: " + std::to_string(match.seed));
}
