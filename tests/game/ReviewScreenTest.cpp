// The review screen of the shipped Game scene: a match is played to its end,
// Review is tapped on the match-end screen, and the review made off the main
// thread is the one `dominoes review` makes of the same match, stepped
// through with the arrow keys and buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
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
#include "platform/engine/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/DrawList.h"
#include "platform/ui/KeyboardButtonFocus.h"
#include "platform/ui/UIGraphic.h"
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
    for (int i = 0; i < 60 * 600 && Alpha(t, "MatchEndButtons/ReviewButton") < 1; ++i) t.Frames(1);
    ASSERT_EQ(Alpha(t, "MatchEndButtons/ReviewButton"), 1.0f) << "the match-end screen did not come";
}

// Waits (the frames going on) until the review being shown is made.
MatchReviewSO::State WaitForReview(GameTable& t, MatchReviewSO& review) {
    for (int i = 0; i < 600 && review.Poll() == MatchReviewSO::State::Working; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        t.Frames(1);
    }
    t.Frames(1);
    return review.Poll();
}

// The match as the headless command reviews it, judging `group`.
MatchReview HeadlessReview(GameTable& t, const char* group) {
    std::vector<engine::ConfigError> errors;
    ReviewOptions options;
    EXPECT_TRUE(ReviewSeatsNamed(group, options.seats));
    MatchReview review =
        ReviewMatch(LogicOnlyWorldDocuments(DOMINOES_CONFIG_DIR, errors),
                    match_archive::ToReviewedMatch(t.Asset<MatchJournalSO>("matchJournal")->Journal()), options);
    EXPECT_TRUE(errors.empty());
    return review;
}

// The tile pictures the review table draws this frame.
std::multiset<std::string> BoardFaces(GameTable& t) {
    std::multiset<std::string> faces;
    const engine::DrawList list = engine::DrawList::Build(*t.world);
    for (const engine::DrawCommand& c : list.Commands())
        if (c.sortingOrder >= 374 && c.picture.rfind("face:", 0) == 0) faces.insert(c.picture);
    return faces;
}

// A drag of the primary pointer across the review table, `dx` × `dy` points.
void Drag(GameTable& t, float dx, float dy) {
    const engine::UIRect r = t.Find("ReviewScreen/Board")->GetComponent<engine::UIGraphic>()->ScreenRect();
    const float points = engine::UIGraphic::PixelsPerPoint(*t.world);
    const engine::Vec2 from{r.x + r.width / 2 - dx * points / 2, r.y + r.height / 2 - dy * points / 2};
    const engine::Vec2 to{from.x + dx * points, from.y + dy * points};
    const uint64_t frame = t.world->GetTime().FrameCount() + 1;
    t.input->Schedule(frame, {engine::PointerEvent::Kind::Press, from});
    t.input->Schedule(frame + 1, {engine::PointerEvent::Kind::Move, {(from.x + to.x) / 2, (from.y + to.y) / 2}});
    t.input->Schedule(frame + 2, {engine::PointerEvent::Kind::Release, to});
    t.Frames(4);
}

// Whether the gear or the Hint button is drawn (beside the panel of a full screen it must not be).
bool TableControlsDrawn(GameTable& t) {
    for (const char* path : {"GearButton", "HintButton"}) {
        const auto* g = t.Find(path)->GetComponent<engine::UIGraphic>();
        if (g->IsActiveAndEnabled()) return true;
    }
    return false;
}

void Press(GameTable& t, const char* key) {
    t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, key);
    t.Frames(2);
}

}  // namespace

TEST(ReviewScreen, ReviewIsMadeOffTheMainThreadAndSteppedThroughTurnByTurn) {
    GameTable t("review-screen");
    PlayToMatchEnd(t);
    auto* review = t.Asset<MatchReviewSO>("lastMatchReview");
    t.Tap("MatchEndButtons/ReviewButton");
    ASSERT_TRUE(t.Shown("ReviewScreen"));
    // The frames went on while the expert weighs the decisions.
    EXPECT_EQ(review->Poll(), MatchReviewSO::State::Working);
    EXPECT_EQ(t.Text("ReviewScreen/Summary"), "Reviewing the match...");
    ASSERT_EQ(WaitForReview(t, *review), MatchReviewSO::State::Ready) << review->Review().error;

    // The same review as the headless command's.
    const MatchReview expected = HeadlessReview(t, "human");
    EXPECT_EQ(ReviewJson(review->Review()), ReviewJson(expected));
    ASSERT_GE(expected.decisions.size(), 2u) << "the seed gives too few decisions to step through";
    EXPECT_EQ(t.Text("ReviewScreen/Seed"),
              "Deal: " + std::to_string(t.Asset<MatchJournalSO>("matchJournal")->Journal().seed));
    const std::string summary = t.Text("ReviewScreen/Summary");
    EXPECT_EQ(summary.rfind("Match  ·  Accuracy: ", 0), 0u) << summary;
    EXPECT_NE(summary.find("\nRound 1  ·  Accuracy: "), std::string::npos) << summary;

    // The match from its first turn, every hand face up: 28 tiles in all.
    const std::vector<ReviewStep>& steps = review->Steps();
    ASSERT_GT(steps.size(), expected.decisions.size());
    EXPECT_EQ(review->Step(), 0);
    EXPECT_EQ(BoardFaces(t).size(), 28u);
    EXPECT_EQ(t.Text("ReviewScreen/Step").rfind("Round 1, turn 1  ·  ", 0), 0u) << t.Text("ReviewScreen/Step");
    struct Move {
        const char* what;
        std::function<void()> act;
        int step;
    };
    const Move moves[] = {
        {"Left before the first turn", [&] { Press(t, "Left"); }, 0},
        {"Right", [&] { Press(t, "Right"); }, 1},
        {"the Next button", [&] { t.Tap("ReviewScreen/NextButton"); }, 2},
        {"the Previous button", [&] { t.Tap("ReviewScreen/PreviousButton"); }, 1},
        {"a swipe to the left", [&] { Drag(t, -200, 10); }, 2},
        {"a swipe to the right", [&] { Drag(t, 200, -10); }, 1},
        {"a drag up and down", [&] { Drag(t, 60, 200); }, 1},
        {"a drag too short", [&] { Drag(t, -30, 0); }, 1},
    };
    for (const Move& m : moves) {
        const std::multiset<std::string> before = BoardFaces(t);
        m.act();
        SCOPED_TRACE(m.what);
        ASSERT_EQ(review->Step(), m.step);
        const ReviewStep& step = steps[static_cast<size_t>(m.step)];
        EXPECT_EQ(t.Text("ReviewScreen/Step").rfind("Round 1, turn " + std::to_string(step.turn) + "  ·  ", 0), 0u)
            << t.Text("ReviewScreen/Step");
        // The line of play grows as the turns go by; what is on the table is what the step holds.
        std::multiset<std::string> faces;
        for (const auto& hand : step.hands)
            for (const DominoValues& tile : hand) faces.insert("face:" + tile.ToString());
        for (const LineTile& tile : step.line) faces.insert("face:" + DominoValues(tile.left, tile.right).ToString());
        EXPECT_EQ(BoardFaces(t), faces);
    }

    // Down: the next judged decision, with the expert's verdict beside it.
    Press(t, "Down");
    const JudgedDecision& first = expected.decisions[0];
    EXPECT_EQ(review->Step(), first.step);
    EXPECT_EQ(review->Current(), 0);
    const std::string decision = t.Text("ReviewScreen/Decision");
    EXPECT_EQ(decision.rfind("#1 / " + std::to_string(expected.decisions.size()) + "  You  ·  " + first.mark, 0), 0u)
        << decision;
    for (const std::string& part :
         {"Played: " + first.tile, "Best: " + first.bestTile, std::string("Expected points: ")})
        EXPECT_NE(decision.find(part), std::string::npos) << part << "\n" << decision;
    Press(t, "Right");
    EXPECT_EQ(review->Current(), first.step + 1 == expected.decisions[1].step ? 1 : -1);
    Press(t, "Up");
    EXPECT_EQ(review->Step(), first.step);

    t.Tap("ReviewScreen/ReviewBackButton");
    EXPECT_FALSE(t.Shown("ReviewScreen"));
}

TEST(ReviewScreen, AJumpLandsOnACostliestDecision) {
    GameTable t("review-jump");
    PlayToMatchEnd(t);
    auto* review = t.Asset<MatchReviewSO>("lastMatchReview");
    t.Tap("MatchEndButtons/ReviewButton");
    ASSERT_EQ(WaitForReview(t, *review), MatchReviewSO::State::Ready) << review->Review().error;
    const MatchReview& shown = review->Review();
    const std::vector<int>& costliest = shown.match.costliest;
    ASSERT_FALSE(costliest.empty()) << "the seed gives no costly decision";
    for (size_t rank = 0; rank < 3; ++rank) {
        SCOPED_TRACE(rank);
        const std::string jump = "ReviewScreen/Costliest/Jump" + std::to_string(rank);
        if (rank >= costliest.size()) {
            EXPECT_EQ(t.Text(jump + "/Text"), "");
            EXPECT_EQ(Alpha(t, jump), 0.0f) << "nothing to jump to: no button";
            continue;
        }
        EXPECT_EQ(Alpha(t, jump), 1.0f);
        const JudgedDecision& d = shown.decisions[static_cast<size_t>(costliest[rank])];
        EXPECT_EQ(t.Text(jump + "/Text").rfind("#" + std::to_string(d.index + 1) + " ", 0), 0u);
        Press(t, "Left");
        t.Tap(jump);
        EXPECT_EQ(review->Step(), d.step);
        EXPECT_EQ(review->Current(), d.index);
        EXPECT_EQ(t.Text("ReviewScreen/Decision").rfind("#" + std::to_string(d.index + 1) + " / ", 0), 0u);
        EXPECT_NE(t.Text("ReviewScreen/Decision").find(d.mark), std::string::npos);
    }
}

TEST(ReviewScreen, TheSeatToggleChangesWhoseDecisionsAreJudged) {
    GameTable t("review-seats");
    PlayToMatchEnd(t);
    auto* review = t.Asset<MatchReviewSO>("lastMatchReview");
    t.Tap("MatchEndButtons/ReviewButton");
    ASSERT_EQ(WaitForReview(t, *review), MatchReviewSO::State::Ready) << review->Review().error;
    Press(t, "Right");
    const int step = review->Step();
    struct Case {
        const char* button;
        const char* group;
        std::array<bool, 4> seats;
    };
    const Case cases[] = {
        {"PartnerButton", "partner", {false, false, true, false}},
        {"OpponentsButton", "opponents", {false, true, false, true}},
        {"HumanButton", "human", {true, false, false, false}},  // made already: shown at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        const std::string turn = t.Text("ReviewScreen/Step");
        t.Tap(std::string("ReviewScreen/Seats/") + c.button);
        EXPECT_EQ(review->Seats(), c.group);
        EXPECT_EQ(t.Text("ReviewScreen/Step"), turn) << "the table stays while the group is reviewed";
        ASSERT_EQ(WaitForReview(t, *review), MatchReviewSO::State::Ready) << review->Review().error;
        EXPECT_EQ(ReviewJson(review->Review()), ReviewJson(HeadlessReview(t, c.group)));
        ASSERT_FALSE(review->Review().decisions.empty());
        for (const JudgedDecision& d : review->Review().decisions) EXPECT_TRUE(c.seats[static_cast<size_t>(d.seat)]);
        EXPECT_EQ(review->Step(), step) << "the turn shown stays";
        // The chosen group's button is lit, the others not.
        for (const char* other : {"HumanButton", "PartnerButton", "OpponentsButton", "AllButton"}) {
            const auto* image = t.Find(std::string("ReviewScreen/Seats/") + other)->GetComponent<engine::UIGraphic>();
            EXPECT_EQ(image->GetColor().r > 0.5f, std::string(other) == c.button) << other;
        }
    }
}

TEST(ReviewScreen, TheKeyboardWorksItsButtonsAndEscapeGoesBack) {
    GameTable t("review-keys");
    PlayToMatchEnd(t);
    auto* review = t.Asset<MatchReviewSO>("lastMatchReview");
    t.Tap("MatchEndButtons/ReviewButton");
    ASSERT_EQ(WaitForReview(t, *review), MatchReviewSO::State::Ready) << review->Review().error;
    const auto* focus = t.Find("ReviewScreen")->GetComponent<engine::KeyboardButtonFocus>();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->FocusIndex(), 0) << "the focus starts on the step forward";
    // Focus order: Next, Previous, Back, You, Partner, Opponents, All, the jumps.
    struct Case {
        const char* key;
        int focus;
        int step;
        const char* seats;
    };
    const Case cases[] = {
        {"Return", 0, 1, "human"},    // presses Next
        {"Space", 0, 2, "human"},     // so does Space
        {"Right", 0, 3, "human"},     // the arrows step the turns, the focus stays
        {"Tab", 1, 3, "human"},       // to Previous
        {"Return", 1, 2, "human"},    //
        {"ShiftTab", 0, 2, "human"},  // back to Next
        {"ShiftTab", 9, 2, "human"},  // wraps to the last jump shown, or before
        {"Up", 9, -1, "human"},       // the previous judged decision: the focus stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Press(t, c.key);
        if (c.focus == 9) {
            EXPECT_GE(focus->FocusIndex(), 6) << "a jump, or All when there is none";
        } else {
            EXPECT_EQ(focus->FocusIndex(), c.focus);
        }
        if (c.step >= 0) {
            EXPECT_EQ(review->Step(), c.step);
        }
        EXPECT_EQ(review->Seats(), c.seats);
    }
    // Tab from Next to Partner and press it.
    while (focus->FocusIndex() != 0) Press(t, "Tab");
    for (int i = 0; i < 4; ++i) Press(t, "Tab");
    Press(t, "Return");
    EXPECT_EQ(review->Seats(), "partner");

    // Escape goes back to the match-end screen, once: the menu does not open.
    EXPECT_FALSE(TableControlsDrawn(t));
    Press(t, "Escape");
    EXPECT_FALSE(t.Shown("ReviewScreen"));
    EXPECT_TRUE(TableControlsDrawn(t)) << "back at the match end, the gear shows again";
    EXPECT_FALSE(t.Shown("MenuScreen"));
    EXPECT_EQ(Alpha(t, "MatchEndButtons/ReviewButton"), 1.0f);
}

TEST(ReviewScreen, FitsEveryScreenShapeInEveryLanguage) {
    for (const char* language : {"en", "es", "pt", "fr"}) {
        for (const ScreenShape& shape : kScreenShapes) {
            SCOPED_TRACE(std::string(language) + " " + shape.name);
            GameTable t(std::string("review-fit-") + language, language, shape.width, shape.height);
            PlayToMatchEnd(t);
            EXPECT_GE(t.CheckTextsFit(300), 9);  // the match-end screen
            t.Tap("MatchEndButtons/ReviewButton");
            auto* review = t.Asset<MatchReviewSO>("lastMatchReview");
            ASSERT_EQ(WaitForReview(t, *review), MatchReviewSO::State::Ready);
            // At a judged decision, by the keyboard: every text of the screen
            // is up. Then the round's end, with the line of play at its longest.
            Press(t, "Down");
            EXPECT_GE(t.CheckTextsFit(370), 20);
            EXPECT_FALSE(TableControlsDrawn(t));
            const std::string name = std::string("review-") + language + "-" + shape.name;
            const bool shots = std::string(shape.name) == "standard" || std::string(shape.name) == "wide";
            if (shots) std::printf("review screen: %s\n", t.Screenshot(name).c_str());
            while (review->Step() + 1 < static_cast<int>(review->Steps().size()) &&
                   review->Steps()[static_cast<size_t>(review->Step())].kind != ReviewStep::Kind::RoundEnd)
                Press(t, "Right");
            EXPECT_GE(t.CheckTextsFit(370), 15);
            if (shots) std::printf("review screen: %s\n", t.Screenshot(name + "-round-end").c_str());
            // The costliest decision, the best move framed on the table, by a tap.
            t.Tap("ReviewScreen/Costliest/Jump0");
            ASSERT_GE(review->Current(), 0);
            EXPECT_GE(t.CheckTextsFit(370), 20);
            if (shots) std::printf("review screen: %s\n", t.Screenshot(name + "-costliest").c_str());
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
    t.Tap("MatchEndButtons/ReviewButton");  // opens the screen on the last match again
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
