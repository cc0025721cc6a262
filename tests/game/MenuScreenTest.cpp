// The menu of the shipped Game scene, and Continue of a saved match as the
// window does it, tapped as a player would.
#include <gtest/gtest.h>

#include "flow/PlayerTurnPlayProcessorSO.h"
#include "flow/TurnPlayStrategySO.h"
#include "game/MatchChoicesSO.h"
#include "game/MatchJournalSO.h"
#include "game/MatchResumer.h"
#include "game/MatchTraceSO.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/TableCoverSO.h"
#include "model/Variables.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/ui/KeyboardButtonFocus.h"
#include "platform/ui/UIText.h"
#include "support/GameTable.h"
#include "support/RunProgram.h"

namespace {

// Every hand and the line, as text.
std::string TableState(GameTable& t) {
    // Each set goes on its own line under its asset name, with tiles in the order the set holds
    // them. Two states therefore match only when the same tiles lie in the same hands and in the
    // same order, an empty set giving just its name.
    std::string state;
    for (const char* set : {"hand0", "hand1", "hand2", "hand3", "tableSet"}) {
        state += std::string(set) + ":";
        for (const DominoTileValues* tile : t.Asset<DominoesRuntimeSetSO>(set)->items)
            state += " " + tile->tileValues().ToString();
        state += "\n";
    }
    return state;
}

}  // namespace

TEST(MenuScreen, TheGearOpensTheMenuWhichHoldsTheGameAndLeadsToEachScreen) {
    GameTable t("menu");
    // The cover is followed through the whole test: it is on while a screen is open, stays on when
    // the menu gives way to another screen, and is off once the match is back.
    auto* cover = t.Asset<TableCoverSO>("tableCover");
    t.Tap("GearButton");
    ASSERT_TRUE(t.Shown("MenuScreen"));
    EXPECT_TRUE(cover->IsCovered());
    t.Tap("MenuScreen/MenuContinueButton");  // nothing saved: back to the match
    EXPECT_FALSE(t.Shown("MenuScreen"));
    EXPECT_FALSE(cover->IsCovered());

    struct Case {
        const char* button;
        const char* screen;
    };
    // The gear is tapped again in each round, so a round has to end with the table uncovered.
    // Switching the screen object off does that for all three screens, whatever buttons they have
    // of their own.
    for (const Case& c : {Case{"MenuSettingsButton", "SettingsScreen"}, Case{"MenuAboutButton", "AboutScreen"},
                          Case{"MenuNewMatchButton", "NewMatchScreen"}}) {
        SCOPED_TRACE(c.button);
        t.Tap("GearButton");
        t.Tap(std::string("MenuScreen/") + c.button);
        EXPECT_FALSE(t.Shown("MenuScreen"));
        EXPECT_TRUE(t.Shown(c.screen));
        EXPECT_TRUE(cover->IsCovered());
        t.Find(c.screen)->SetActive(false);
        t.Frames(1);  // the gear shows again once the table is uncovered
    }
}

TEST(MenuScreen, NewMatchAsksBeforeAbandoningTheMatchInProgress) {
    GameTable t("menu-abandon");
    // Raising the event opens the screen without the menu, and the frames let it appear before the
    // tap.
    t.Asset<GameEventSO>("newMatchScreenRequested")->Raise();
    t.Frames(2);
    t.Tap("NewMatchScreen/PlayButton");
    // The question depends on this flag. Without a match in progress the menu's button leads
    // straight to the new-match screen, as in the test above.
    ASSERT_TRUE(t.Asset<BoolVariableSO>("matchInProgress")->value);
    t.Tap("GearButton");
    t.Tap("MenuScreen/MenuNewMatchButton");
    ASSERT_TRUE(t.Shown("AbandonScreen"));
    EXPECT_FALSE(t.Shown("NewMatchScreen"));
    // No leads back to the menu with the match untouched, so the same button can be tapped again
    // and the Yes branch tried in the same table.
    t.Tap("AbandonScreen/AbandonNoButton");
    EXPECT_TRUE(t.Shown("MenuScreen"));
    t.Tap("MenuScreen/MenuNewMatchButton");
    t.Tap("AbandonScreen/AbandonYesButton");
    EXPECT_TRUE(t.Shown("NewMatchScreen"));
    EXPECT_TRUE(t.Asset<TableCoverSO>("tableCover")->IsCovered());
}

TEST(MenuScreen, ContinueBringsTheSavedMatchBackToItsLastTurn) {
    std::vector<std::string> statesAtTurnEnds;
    std::string path;
    {
        // A match started from the new-match screen, seat 0 played for the
        // person by a computer player, saved after every turn.
        GameTable first("menu-continue");
        // The table's data folder is derived from its name, and the second table below uses the
        // same name, so this path serves both.
        path = (first.data / "match.json").string();
        first.Asset<MatchJournalSO>("matchJournal")->SetFile(path);
        first.Asset<GameEventSO>("newMatchScreenRequested")->Raise();
        first.Frames(2);
        first.Tap("NewMatchScreen/PlayButton");
        // This comes after Play, when seat 0 belongs to the human player and would wait for taps.
        // The saved match still counts as a person's, which is checked below.
        first.Asset<PlayerTurnPlayProcessorSO>("seat0TurnProcessor")
            ->SetTurnPlayAlgorithm(first.Asset<TurnPlayStrategySO>("hard"));
        // One state is stored at each turn end, so entry n - 1 is the table after turn n.
        first.Asset<MatchTraceSO>("matchTrace")->SetObserver([&](const MatchEvent& e) {
            if (e.kind == MatchEvent::Kind::TurnEnd) statesAtTurnEnds.push_back(TableState(first));
        });
        first.Run(25);
        // The observer holds the table by reference, so it is taken off before the table goes out
        // of scope.
        first.Asset<MatchTraceSO>("matchTrace")->SetObserver(nullptr);
        // The record is put outside the table's data folder to outlast this block. Overwriting is
        // allowed because an interrupted run may have left a copy behind.
        std::filesystem::copy_file(path, TempPath("kept-match.json"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    GameTable t("menu-continue");
    std::filesystem::create_directories(t.data);
    // This copy has no overwrite option and throws if a file is already there, so the new table
    // must begin without a match.json.
    std::filesystem::copy_file(TempPath("kept-match.json"), path);
    std::filesystem::remove(TempPath("kept-match.json"));
    MatchJournal saved;
    bool found = false;
    // An empty string means no error. Whether a match was read at all is told separately by found,
    // so both are asserted before the journal is used.
    ASSERT_EQ(match_journal::ReadFile(path, saved, found), "");
    ASSERT_TRUE(found);
    // More than eight moves give the replay real work, and also keep size() - 1 below from
    // wrapping round at zero. The next check keeps that index inside the stored states.
    ASSERT_GT(saved.moves.size(), 8u);
    ASSERT_LE(saved.moves.size(), statesAtTurnEnds.size());
    EXPECT_TRUE(saved.human);

    // At start the program offers it; the menu's Continue asks for it.
    auto* journal = t.Asset<MatchJournalSO>("matchJournal");
    journal->OfferToContinue(saved);
    t.Asset<GameEventSO>("menuRequested")->Raise();
    t.Frames(2);
    ASSERT_TRUE(t.Shown("MenuScreen"));
    t.Tap("MenuScreen/MenuContinueButton");
    // The button only leaves a request in the journal. The test then acts as the window does: it
    // takes the request and resumes the match itself.
    ASSERT_TRUE(journal->TakeContinueRequest());
    bool caughtUp = false;
    // The callback has to run before the call returns, since caughtUp is checked straight after
    // it.
    ASSERT_EQ(ContinueSavedMatch(*t.world, saved, path, kFrame, [&] { caughtUp = true; }), "");
    EXPECT_TRUE(caughtUp);
    // With 12 saved moves, for example, the resumed table must equal entry 11, the state at the
    // end of turn 12.
    EXPECT_EQ(TableState(t), statesAtTurnEnds[saved.moves.size() - 1]);
    EXPECT_FALSE(t.Shown("MenuScreen"));
    // Recording goes on into the same file.
    EXPECT_FALSE(journal->Replaying());
    EXPECT_EQ(journal->FilePath(), path);
    EXPECT_TRUE(t.Asset<BoolVariableSO>("matchInProgress")->value);
}

TEST(MenuScreen, FitsEveryScreenShapeInEveryLanguage) {
    for (const char* language : {"en", "es", "pt", "fr"}) {
        for (const ScreenShape& shape : kScreenShapes) {
            SCOPED_TRACE(std::string(language) + " " + shape.name);
            // Language and screen size are given when the table is built, so each combination
            // needs a table of its own.
            GameTable t(std::string("menu-fit-") + language, language, shape.width, shape.height);
            t.Tap("GearButton");
            // The returned count of texts has a lower limit, so that a screen showing few or no
            // texts cannot pass as fitting.
            EXPECT_GE(t.CheckTextsFit(330), 6);
            const bool standard = std::string(shape.name) == "standard";
            if (standard) {
                const std::string shot = t.Screenshot(std::string("menu-") + language);
                // An empty path means there is no picture to name, which does not fail the test.
                if (!shot.empty()) std::printf("menu: %s\n", shot.c_str());
            }
            // Setting the flag is enough to bring up both abandon questions, the one for a new
            // match and the one for the daily deal, without playing a match.
            t.Asset<BoolVariableSO>("matchInProgress")->value = true;
            t.Tap("MenuScreen/MenuNewMatchButton");
            ASSERT_TRUE(t.Shown("AbandonScreen"));
            EXPECT_GE(t.CheckTextsFit(360), 3);
            if (standard) t.Screenshot(std::string("abandon-") + language);
            t.Find("AbandonScreen")->SetActive(false);
            t.Frames(1);  // the gear shows again once the table is uncovered
            t.Tap("GearButton");
            t.Tap("MenuScreen/MenuDailyButton");
            ASSERT_TRUE(t.Shown("DailyAbandonScreen"));
            EXPECT_GE(t.CheckTextsFit(360), 3);
        }
    }
}

TEST(MenuScreen, EscapeOpensAndClosesTheMenuAndF11SwitchesFullscreen) {
    GameTable t("menu-keys");
    const auto press = [&t](const char* key) {
        // The key is due one frame after the current count, at 11 when the count is 10. Running
        // two frames delivers it and lets the screens react before the next check.
        t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, key);
        t.Frames(2);
    };
    press("Escape");
    EXPECT_TRUE(t.Shown("MenuScreen"));
    EXPECT_TRUE(t.Asset<TableCoverSO>("tableCover")->IsCovered());
    press("Escape");
    EXPECT_FALSE(t.Shown("MenuScreen"));
    EXPECT_FALSE(t.Asset<TableCoverSO>("tableCover")->IsCovered());

    press("F11");
    EXPECT_TRUE(t.Asset<MatchChoicesSO>("matchChoices")->Choices().fullscreen);
    // The choice is already in the file right after the key, with no screen to confirm or close
    // first.
    EXPECT_NE(ReadTextFile(t.data / "choices.json").find("\"fullscreen\": true"), std::string::npos);
    t.Tap("GearButton");
    t.Tap("MenuScreen/MenuFullscreenButton");  // and back, from the menu
    EXPECT_FALSE(t.Asset<MatchChoicesSO>("matchChoices")->Choices().fullscreen);
}

TEST(MenuScreen, HowToPlayShowsTheRulesAndFitsEveryScreenShapeInEveryLanguage) {
    for (const char* language : {"en", "es", "pt", "fr"}) {
        for (const ScreenShape& shape : kScreenShapes) {
            SCOPED_TRACE(std::string(language) + " " + shape.name);
            GameTable t(std::string("rules-") + language, language, shape.width, shape.height);
            t.Tap("GearButton");
            t.Tap("MenuScreen/MenuRulesButton");
            ASSERT_TRUE(t.Shown("RulesScreen"));
            EXPECT_TRUE(t.Asset<TableCoverSO>("tableCover")->IsCovered());
            EXPECT_GE(t.CheckTextsFit(340), 20);
            // The whole text lies inside its box: nothing runs under the Back button.
            const auto* text = t.Find("RulesScreen/Text")->GetComponent<engine::UIText>();
            const engine::UIRect box = text->ScreenRect();
            // The y of a box is its lower edge here, and one unit of slack is allowed: with the
            // box at 120 a line may start at 119 but not at 118.
            for (const engine::UITextLine& line : text->LayOutLines()) EXPECT_GE(line.box.y, box.y - 1) << line.text;
            if (std::string(shape.name) == "standard") {
                const std::string shot = t.Screenshot(std::string("how-to-play-") + language);
                if (!shot.empty()) std::printf("how to play: %s\n", shot.c_str());
            }
            t.Tap("RulesScreen/RulesBackButton");
            EXPECT_TRUE(t.Shown("MenuScreen"));
        }
    }
}

TEST(MenuScreen, ScreensAreWorkedByTabArrowsAndReturnFromTheirMainAction) {
    GameTable t("menu-focus");
    const auto press = [&t](const char* key) {
        t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, key);
        t.Frames(2);
    };
    const auto focusOf = [&t](const char* screen) {
        return t.Find(screen)->GetComponent<engine::KeyboardButtonFocus>()->FocusIndex();
    };
    press("Escape");
    ASSERT_TRUE(t.Shown("MenuScreen"));
    EXPECT_EQ(focusOf("MenuScreen"), 0);  // Continue
    // Tab and Down both step forward and Up steps back, so the focus goes 0, 1, 2 and ends on 1.
    press("Tab");
    press("Down");
    press("Up");
    EXPECT_EQ(focusOf("MenuScreen"), 1);  // New match
    // The focused button is drawn enlarged, which is how a player sees where Return will act.
    EXPECT_GT(t.Find("MenuScreen/MenuNewMatchButton")->LocalScale().x, 1.0f);
    press("Return");
    ASSERT_TRUE(t.Shown("NewMatchScreen"));
    EXPECT_EQ(focusOf("NewMatchScreen"), 0);  // Play
    press("Tab");
    press("Return");  // the opponents' level steps on
    EXPECT_EQ(t.Text("NewMatchScreen/OpponentsButton/Value"), "Expert");
    // Return left the focus on the opponents button at index 1, so a single Up reaches Play at 0.
    press("Up");
    press("Return");  // Play
    EXPECT_FALSE(t.Shown("NewMatchScreen"));
    EXPECT_EQ(t.Asset<MatchChoicesSO>("matchChoices")->Choices().opponents, "expert");

    // Only the screen on top takes the keys: the question over the statistics.
    press("Escape");
    t.Tap("MenuScreen/MenuStatisticsButton");
    t.Tap("StatsScreen/StatsResetButton");
    ASSERT_TRUE(t.Shown("StatsResetScreen"));
    press("Return");  // Keep them (the question's first button)
    EXPECT_FALSE(t.Shown("StatsResetScreen"));
    EXPECT_TRUE(t.Shown("StatsScreen"));
}
