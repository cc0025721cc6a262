// The list of recent matches of the shipped Game scene, from the menu: the
// kept matches newest first, a page at a time, a damaged record left out with
// one message, and the review of the match chosen.
#include <utime.h>

#include <gtest/gtest.h>

#include <chrono>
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
#include "platform/engine/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/ui/KeyboardButtonFocus.h"
#include "platform/ui/UIGraphic.h"
#include "support/GameTable.h"
#include "support/ScopedTimeZone.h"

namespace {

float Alpha(GameTable& t, const std::string& path) {
    engine::SceneObject* o = t.Find(path);
    auto* g = o ? o->GetComponent<engine::UIGraphic>() : nullptr;
    return g ? g->GetColor().a : -1;
}

void Press(GameTable& t, const char* key) {
    t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, key);
    t.Frames(2);
}

int FocusOf(GameTable& t, const char* screen) {
    return t.Find(screen)->GetComponent<engine::KeyboardButtonFocus>()->FocusIndex();
}

// A one-round match from the new-match screen, seat 0 played by a computer
// player, to the match-end screen; kept in the data folder at its end.
uint64_t PlayKeptMatch(GameTable& t, const std::string& opponents) {
    t.Asset<MatchChoicesSO>("matchChoices")->SetOverrides("", opponents, 1);
    t.Asset<GameEventSO>("newMatchScreenRequested")->Raise();
    t.Frames(2);
    t.Tap("NewMatchScreen/PlayButton");
    t.Asset<PlayerTurnPlayProcessorSO>("seat0TurnProcessor")->SetTurnPlayAlgorithm(t.Asset<TurnPlayStrategySO>("easy"));
    for (int i = 0; i < 60 * 600 && Alpha(t, "MatchEndButtons/ReviewButton") < 1; ++i) t.Frames(1);
    EXPECT_EQ(Alpha(t, "MatchEndButtons/ReviewButton"), 1.0f) << "the match-end screen did not come";
    return t.Asset<MatchJournalSO>("matchJournal")->Journal().seed;
}

// `count` finished matches kept in `data` (seeds `firstSeed`, the next, ...;
// the last the newest), then a record that does not read.
void KeepRecords(const std::filesystem::path& data, int count, uint64_t firstSeed = 100) {
    for (int i = 0; i < count; ++i) {
        MatchJournal j;
        j.seed = firstSeed + static_cast<uint64_t>(i);
        j.partner = "hard";
        j.opponents = i % 2 ? "easy" : "expert";
        j.human = j.finished = true;
        j.scores = i % 2 ? std::array<int, 2>{203, 150} : std::array<int, 2>{80, 215};
        j.moves.push_back({0, false, {6, 6}, 0});
        ASSERT_EQ(match_archive::Keep(data, j), "");
    }
    std::ofstream(data / match_archive::kFolder / "000099.json") << "{\"format\": 1, \"seed\": ";
}

void WaitForReview(GameTable& t) {
    auto* review = t.Asset<MatchReviewSO>("lastMatchReview");
    for (int i = 0; i < 600 && review->Poll() == MatchReviewSO::State::Working; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        t.Frames(1);
    }
    t.Frames(1);
}

}  // namespace

TEST(RecentMatches, ListsTheKeptMatchesNewestFirstAndOpensTheChosenOnesReview) {
    GameTable t("recent");
    auto* journal = t.Asset<MatchJournalSO>("matchJournal");
    journal->SetFile((t.data / "match.json").string());
    const uint64_t older = PlayKeptMatch(t, "hard");
    const MatchJournal olderJournal = journal->Journal();
    const uint64_t newer = PlayKeptMatch(t, "easy");
    ASSERT_NE(older, newer);

    t.Tap("GearButton");
    t.Tap("MenuScreen/MenuRecentButton");
    ASSERT_TRUE(t.Shown("RecentScreen"));
    EXPECT_FALSE(t.Shown("MenuScreen"));
    const std::string first = t.Text("RecentScreen/Row0/Text");
    const std::string second = t.Text("RecentScreen/Row1/Text");
    EXPECT_NE(first.find("Opponents: Easy\nDeal: " + std::to_string(newer)), std::string::npos) << first;
    EXPECT_NE(second.find("Opponents: Hard\nDeal: " + std::to_string(older)), std::string::npos) << second;
    const bool olderWon = olderJournal.scores[0] > olderJournal.scores[1];
    EXPECT_NE(second.find(std::string(olderWon ? "Won " : "Lost ") + std::to_string(olderJournal.scores[0]) + " - " +
                          std::to_string(olderJournal.scores[1])),
              std::string::npos)
        << second;
    EXPECT_FALSE(t.Shown("RecentScreen/Row2"));
    EXPECT_FALSE(t.Shown("RecentScreen/Pager"));  // one page holds them
    EXPECT_FALSE(t.Shown("RecentScreen/Empty"));

    // By the keyboard: down to the older match, Return opens its review.
    EXPECT_EQ(FocusOf(t, "RecentScreen"), 0);
    Press(t, "Down");
    Press(t, "Return");
    EXPECT_FALSE(t.Shown("RecentScreen"));
    ASSERT_TRUE(t.Shown("ReviewScreen"));
    auto* review = t.Asset<MatchReviewSO>("lastMatchReview");
    EXPECT_EQ(review->Match().seed, older);
    WaitForReview(t);
    ASSERT_EQ(review->Poll(), MatchReviewSO::State::Ready) << review->Review().error;
    EXPECT_EQ(t.Text("ReviewScreen/Seed"), "Deal: " + std::to_string(older));
    std::vector<engine::ConfigError> errors;
    const MatchReview expected = ReviewMatch(LogicOnlyWorldDocuments(DOMINOES_CONFIG_DIR, errors),
                                             match_archive::ToReviewedMatch(olderJournal), {});
    ASSERT_TRUE(errors.empty());
    EXPECT_EQ(ReviewJson(review->Review()), ReviewJson(expected));

    // Closed, the review goes back to the list; the match-end screen's review does not.
    t.Tap("ReviewScreen/ReviewBackButton");
    EXPECT_FALSE(t.Shown("ReviewScreen"));
    EXPECT_TRUE(t.Shown("RecentScreen"));
    t.Tap("RecentScreen/RecentBackButton");
    Press(t, "Escape");
    ASSERT_FALSE(t.Shown("MenuScreen"));
    t.Tap("MatchEndButtons/ReviewButton");
    ASSERT_TRUE(t.Shown("ReviewScreen"));
    EXPECT_EQ(review->Match().seed, newer);
    t.Tap("ReviewScreen/ReviewBackButton");
    EXPECT_FALSE(t.Shown("ReviewScreen"));
    EXPECT_FALSE(t.Shown("RecentScreen"));
}

TEST(RecentMatches, PagesPassOverADamagedRecordWithOneMessage) {
    ScopedTimeZone zone("UTC");
    GameTable t("recent-pages");
    KeepRecords(t.data, 8);
    // The newest record was written on 25 December 2026 at 14:03 UTC.
    utimbuf when{1798207380, 1798207380};
    ASSERT_EQ(::utime((t.data / match_archive::kFolder / "000008.json").c_str(), &when), 0);

    t.Tap("GearButton");
    t.Tap("MenuScreen/MenuRecentButton");
    ASSERT_TRUE(t.Shown("RecentScreen"));
    EXPECT_EQ(t.Text("RecentScreen/Row0/Text"), "2026-12-25 14:03  ·  Won 203 - 150\nOpponents: Easy\nDeal: 107");
    EXPECT_NE(t.Text("RecentScreen/Row5/Text").find("Lost 80 - 215\nOpponents: Expert\nDeal: 102"), std::string::npos)
        << t.Text("RecentScreen/Row5/Text");
    EXPECT_EQ(t.Text("RecentScreen/Pager/Page"), "1 / 2");
    const auto damagedMessages = [&t] {
        int n = 0;
        for (const auto& line : t.world->GetLog().Lines())
            if (line.level == engine::Log::Level::Error && line.text.find("000099.json") != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(damagedMessages(), 1);

    // Up from the first row wraps to Back, Previous, then Next; Return turns the page.
    Press(t, "Up");
    Press(t, "Up");
    Press(t, "Up");
    Press(t, "Return");
    EXPECT_EQ(t.Text("RecentScreen/Pager/Page"), "2 / 2");
    EXPECT_NE(t.Text("RecentScreen/Row0/Text").find("Deal: 101"), std::string::npos);
    EXPECT_NE(t.Text("RecentScreen/Row1/Text").find("Deal: 100"), std::string::npos);
    EXPECT_FALSE(t.Shown("RecentScreen/Row2"));
    // The hidden rows are passed over: Next, Previous, Back, the two rows, Next.
    for (const int expected : {7, 8, 0, 1, 6}) {
        Press(t, "Down");
        EXPECT_EQ(FocusOf(t, "RecentScreen"), expected);
    }
    t.Tap("RecentScreen/Pager/PreviousButton");
    EXPECT_EQ(t.Text("RecentScreen/Pager/Page"), "1 / 2");

    // Escape goes back to the menu; opened again, the damaged record is not named twice.
    Press(t, "Escape");
    EXPECT_FALSE(t.Shown("RecentScreen"));
    EXPECT_TRUE(t.Shown("MenuScreen"));
    t.Tap("MenuScreen/MenuRecentButton");
    EXPECT_TRUE(t.Shown("RecentScreen"));
    EXPECT_EQ(damagedMessages(), 1);
}

TEST(RecentMatches, WithNothingKeptItSaysSoAndBackIsFocused) {
    GameTable t("recent-empty");
    t.Tap("GearButton");
    t.Tap("MenuScreen/MenuRecentButton");
    ASSERT_TRUE(t.Shown("RecentScreen"));
    EXPECT_TRUE(t.Shown("RecentScreen/Empty"));
    EXPECT_FALSE(t.Shown("RecentScreen/Row0"));
    EXPECT_FALSE(t.Shown("RecentScreen/Pager"));
    Press(t, "Return");  // Back, the only button left
    EXPECT_FALSE(t.Shown("RecentScreen"));
    EXPECT_TRUE(t.Shown("MenuScreen"));
}

TEST(RecentMatches, FitsEveryScreenShapeInEveryLanguage) {
    constexpr ScreenShape kShapes[] = {
        {"standard", 540, 960}, {"9x21", 540, 1260}, {"wide", 1000, 560}, {"tall", 360, 1400}};
    for (const char* language : {"en", "es", "pt", "fr"}) {
        for (const ScreenShape& shape : kShapes) {
            SCOPED_TRACE(std::string(language) + " " + shape.name);
            GameTable t(std::string("recent-fit-") + language, language, shape.width, shape.height);
            t.Tap("GearButton");
            EXPECT_GE(t.CheckTextsFit(330), 11);  // the menu
            t.Tap("MenuScreen/MenuRecentButton");
            EXPECT_GE(t.CheckTextsFit(345), 4);  // title, empty, back
            t.Find("RecentScreen")->SetActive(false);
            t.Frames(1);                                      // the gear shows again once the table is uncovered
            KeepRecords(t.data, 8, 18446744073709551608ull);  // the longest seeds
            t.Tap("GearButton");
            t.Tap("MenuScreen/MenuRecentButton");
            EXPECT_GE(t.CheckTextsFit(345), 11);  // title, six rows, pager, back
        }
    }
}
