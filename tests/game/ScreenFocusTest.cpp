// The keyboard on the screens of the shipped Game scene: each screen takes
// Tab, the arrows and Return from its main action while it is shown, and
// only then; the hand's keys work while none is.
#include <gtest/gtest.h>

#include <functional>

#include "flow/HumanTurnPlayStrategySO.h"
#include "flow/PlayerTurnPlayProcessorSO.h"
#include "flow/TurnPlayStrategySO.h"
#include "game/KeyboardHandPlay.h"
#include "model/GameEventSO.h"
#include "model/TableCoverSO.h"
#include "model/Variables.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/ui/KeyboardButtonFocus.h"
#include "platform/ui/UIGraphic.h"
#include "support/GameTable.h"

namespace {

void Press(GameTable& t, const char* key) {
    t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, key);
    t.Frames(2);
}

engine::KeyboardButtonFocus* FocusOf(GameTable& t, const std::string& screen) {
    engine::SceneObject* o = t.Find(screen);
    return o ? o->GetComponent<engine::KeyboardButtonFocus>() : nullptr;
}

// The name of the screen's focused button, "" with none.
std::string Focused(GameTable& t, const std::string& screen) {
    const engine::KeyboardButtonFocus* focus = FocusOf(t, screen);
    if (!focus || focus->FocusIndex() < 0) return "";
    const engine::SceneObject* o = focus->buttons[static_cast<size_t>(focus->FocusIndex())].Get();
    return o ? o->Name() : "";
}

float Alpha(GameTable& t, const std::string& path) {
    engine::SceneObject* o = t.Find(path);
    auto* g = o ? o->GetComponent<engine::UIGraphic>() : nullptr;
    return g ? g->GetColor().a : -1;
}

// A computer plays the person's seat, quickly, to the round's end screen.
void PlayRoundToItsEnd(GameTable& t) {
    t.Asset<PlayerTurnPlayProcessorSO>("seat0TurnProcessor")
        ->SetTurnPlayAlgorithm(t.Asset<TurnPlayStrategySO>("firstPlayable"));
    t.Asset<FloatVariableSO>("turnDelaySeconds")->value = 0.02f;
    for (int i = 0; i < 20000 && Alpha(t, "RoundEndButtons/NextRoundButton") < 0.9f &&
                    Alpha(t, "MatchEndButtons/PlayAgainButton") < 0.9f;
         ++i)
        t.Frames(1);
}

}  // namespace

TEST(ScreenFocus, EveryScreenTakesTheKeysFromItsMainActionWhileItIsShown) {
    struct Case {
        const char* name;
        std::function<void(GameTable&)> open;
        const char* screen;      // the object with the screen's focus
        const char* mainAction;  // focused when the screen shows; "" for none
        // Keys pressed, then what they must have done.
        std::vector<const char*> keys;
        std::function<void(GameTable&)> check;
    };
    const Case cases[] = {
        {"round end",
         PlayRoundToItsEnd,
         "RoundEndButtons",
         "NextRoundButton",
         {"Return"},
         [](GameTable& t) { EXPECT_EQ(Alpha(t, "RoundEndScreen/Shade"), 0.0f) << "the next round did not start"; }},
        {"match end",
         [](GameTable& t) {
             t.Asset<IntVariableSO>("matchWinningScore")->value = 1;
             PlayRoundToItsEnd(t);
         },
         "MatchEndButtons",
         "PlayAgainButton",
         {"Tab", "Tab", "Down", "Up", "Up", "Up", "Return"},
         [](GameTable& t) {
             EXPECT_TRUE(t.Shown("NewMatchScreen"));
             // The screen on top has the keys: the new-match screen's Play, not the match end's.
             EXPECT_EQ(Focused(t, "NewMatchScreen"), "PlayButton");
             EXPECT_EQ(Focused(t, "MatchEndButtons"), "PlayAgainButton");
         }},
        // Escape opens the menu over the match's end (the menu is drawn above it)...
        {"Escape over the match end",
         [](GameTable& t) {
             t.Asset<IntVariableSO>("matchWinningScore")->value = 1;
             PlayRoundToItsEnd(t);
         },
         "MatchEndButtons",
         "PlayAgainButton",
         {"Escape"},
         [](GameTable& t) {
             ASSERT_TRUE(t.Shown("MenuScreen"));
             EXPECT_EQ(Focused(t, "MenuScreen"), "MenuContinueButton");
             Press(t, "Escape");
             EXPECT_FALSE(t.Shown("MenuScreen"));
             EXPECT_EQ(Focused(t, "MatchEndButtons"), "PlayAgainButton");
         }},
        // ...but a screen drawn above the menu keeps the key: there Escape is
        // Back (here to the menu, which the same press does not close again).
        {"Escape over the rules",
         [](GameTable& t) {
             t.Tap("GearButton");
             t.Tap("MenuScreen/MenuRulesButton");
         },
         "RulesScreen",
         "RulesBackButton",
         {"Escape"},
         [](GameTable& t) {
             EXPECT_FALSE(t.Shown("RulesScreen"));
             EXPECT_TRUE(t.Shown("MenuScreen"));
         }},
        {"Escape over the new match",
         [](GameTable& t) { t.Asset<GameEventSO>("newMatchScreenRequested")->Raise(); },
         "NewMatchScreen",
         "PlayButton",
         {"Escape"},
         [](GameTable& t) {
             EXPECT_FALSE(t.Shown("NewMatchScreen"));
             EXPECT_FALSE(t.Shown("MenuScreen"));
         }},
        // The review, over the match end, takes the keys from the match end's
        // buttons below (Return presses its own), and its Escape goes back to
        // the match end without opening the menu.
        {"review over the match end",
         [](GameTable& t) {
             t.Asset<IntVariableSO>("matchWinningScore")->value = 1;
             PlayRoundToItsEnd(t);
         },
         "MatchEndButtons",
         "PlayAgainButton",
         {"Tab", "Tab", "Return", "Tab", "Return", "Escape"},
         [](GameTable& t) {
             EXPECT_FALSE(t.Shown("ReviewScreen"));
             EXPECT_FALSE(t.Shown("AboutScreen"));
             EXPECT_FALSE(t.Shown("MenuScreen"));
             EXPECT_EQ(Focused(t, "MatchEndButtons"), "ReviewButton");
         }},
        {"match end's About",
         [](GameTable& t) {
             t.Asset<IntVariableSO>("matchWinningScore")->value = 1;
             PlayRoundToItsEnd(t);
             Press(t, "Up");  // round from Play again to About
             Press(t, "Return");
         },
         "AboutScreen",
         "AboutBackButton",
         {"Tab", "Return"},
         [](GameTable& t) {
             EXPECT_FALSE(t.Shown("AboutScreen"));
             EXPECT_EQ(Focused(t, "MatchEndButtons"), "AboutButton");
         }},
        {"settings",
         [](GameTable& t) {
             t.Tap("GearButton");
             t.Tap("MenuScreen/MenuSettingsButton");
         },
         "SettingsScreen",
         "BackButton",
         {"Down", "Return", "Return", "Down", "Return"},
         [](GameTable& t) {
             // Music off and on again, sound effects off: each switch keeps the focus.
             EXPECT_TRUE(t.Asset<BoolVariableSO>("musicEnabled")->value);
             EXPECT_FALSE(t.Asset<BoolVariableSO>("soundFXsEnabled")->value);
             EXPECT_EQ(Focused(t, "SettingsScreen"), "SoundEffectsSwitch");
             EXPECT_GT(t.Find("SettingsScreen/SoundEffectsSwitch")->LocalScale().x, 1.0f);
             Press(t, "Up");
             Press(t, "Up");
             Press(t, "Return");
             EXPECT_FALSE(t.Shown("SettingsScreen"));
         }},
        // Over the match end (whose buttons stay live under it) the
        // settings are drawn on top and have the keys.
        {"settings over the match end",
         [](GameTable& t) {
             t.Asset<IntVariableSO>("matchWinningScore")->value = 1;
             PlayRoundToItsEnd(t);
             Press(t, "Escape");
             t.Tap("MenuScreen/MenuSettingsButton");
         },
         "SettingsScreen",
         "BackButton",
         {"Return"},
         [](GameTable& t) {
             EXPECT_FALSE(t.Shown("SettingsScreen"));
             EXPECT_FALSE(t.Shown("NewMatchScreen"));
             EXPECT_EQ(Focused(t, "MatchEndButtons"), "PlayAgainButton");
         }},
        // No advertising choice is made for the player: Return alone does
        // nothing until an arrow picks one.
        {"consent",
         [](GameTable& t) {
             t.Tap("GearButton");
             t.Tap("MenuScreen/MenuSettingsButton");
             t.Tap("SettingsScreen/AdvertisingButton");
         },
         "ConsentScreen",
         "",
         {"Return", "Up", "Return"},
         [](GameTable& t) {
             EXPECT_FALSE(t.Shown("ConsentScreen"));
             EXPECT_FALSE(t.Asset<BoolVariableSO>("displayingAds")->value);  // No adverts, the last
         }},
        {"about",
         [](GameTable& t) {
             t.Tap("GearButton");
             t.Tap("MenuScreen/MenuAboutButton");
         },
         "AboutScreen",
         "AboutBackButton",
         {"Return"},
         [](GameTable& t) { EXPECT_FALSE(t.Shown("AboutScreen")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTable t(std::string("focus-") + c.name);
        c.open(t);
        t.Frames(2);
        ASSERT_TRUE(t.Shown(c.screen));
        EXPECT_EQ(Focused(t, c.screen), c.mainAction);
        if (*c.mainAction) {
            EXPECT_GT(t.Find(std::string(c.screen) + "/" + c.mainAction)->LocalScale().x, 1.0f)
                << "the focus is not shown";
        }
        for (const char* key : c.keys) Press(t, key);
        c.check(t);
    }
}

// The round-end and match-end screens stay in the scene all match, faded
// out: they take no keys then, and the hand has them.
TEST(ScreenFocus, FadedOutScreensLeaveTheKeysToTheHand) {
    GameTable t("focus-hand");
    auto* human = t.Asset<HumanTurnPlayStrategySO>("humanPlayer");
    for (int i = 0; i < 5000 && !human->TurnPending(); ++i) t.Frames(1);
    ASSERT_TRUE(human->TurnPending());
    Press(t, "Right");
    Press(t, "Left");
    EXPECT_NE(t.Find("KeyboardPlay")->GetComponent<KeyboardHandPlay>()->FocusedTile(), nullptr);
    EXPECT_EQ(Focused(t, "MatchEndButtons"), "");
    EXPECT_EQ(Focused(t, "RoundEndButtons"), "");
    EXPECT_FLOAT_EQ(t.Find("MatchEndButtons/PlayAgainButton")->LocalScale().x, 1.0f);
}
