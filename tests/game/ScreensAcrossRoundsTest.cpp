// The menu and the screens opened from it live on across the rounds of the
// Game scene instead of being built with every round: opened in a later
// round, each shows exactly what it showed in the first, whatever was done
// with it before, and one left open when the round changes is closed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/MatchArchive.h"
#include "game/RecentMatchesList.h"
#include "model/TableCoverSO.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/DrawList.h"
#include "settings/ScreenVisibility.h"
#include "support/GameTable.h"

namespace {

// What the player sees of the screens: every command drawn above the table's
// own screens, in drawing order.
std::vector<std::string> ScreensSeen(GameTable& t) {
    std::vector<std::string> seen;
    const engine::DrawList list = engine::DrawList::Build(*t.world);
    for (const engine::DrawCommand& c : list.Commands()) {
        if (c.sortingOrder < 330) continue;
        std::ostringstream line;
        line << static_cast<int>(c.kind) << " " << c.sortingOrder << " " << c.picture << " '" << c.text << "' "
             << c.box.x << "," << c.box.y << "," << c.box.w << "," << c.box.h << " " << c.color.r << "," << c.color.g
             << "," << c.color.b << "," << c.color.a;
        seen.push_back(line.str());
    }
    return seen;
}

// Shows `screen` through the screen switch of `control` that names it.
void Show(GameTable& t, const std::string& control, const std::string& screen) {
    engine::SceneObject* root = t.Find(screen);
    for (const auto& c : t.Find(control)->Components())
        if (auto* visibility = dynamic_cast<ScreenVisibility*>(c.get());
            visibility && visibility->screenObject.Get() == root)
            visibility->Show();
    t.Frames(3);
    ASSERT_TRUE(t.Shown(screen));
}

void Press(GameTable& t, const char* key) {
    t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, key);
    t.Frames(2);
}

// Eight finished matches in the data folder: the recent list has two pages.
void KeepMatches(const std::filesystem::path& data) {
    for (int i = 0; i < 8; ++i) {
        MatchJournal j;
        j.seed = 100 + static_cast<uint64_t>(i);
        j.partner = j.opponents = "hard";
        j.human = j.finished = true;
        j.scores = {203, 150};
        j.moves.push_back({0, false, {6, 6}, 0});
        ASSERT_EQ(match_archive::Keep(data, j), "");
    }
}

// Every kept screen, by the screen switch that shows it.
struct Case {
    const char* control;
    const char* screen;
};
const Case kCases[] = {
    {"MenuControl", "MenuScreen"},        {"MenuControl", "AbandonScreen"},       {"NewMatchControl", "NewMatchScreen"},
    {"RecentControl", "RecentScreen"},    {"ReviewControl", "ReviewScreen"},      {"RulesControl", "RulesScreen"},
    {"SeedControl", "SeedScreen"},        {"SeedControl", "SeedAbandonScreen"},   {"StatsControl", "StatsScreen"},
    {"StatsControl", "StatsResetScreen"}, {"DailyControl", "DailyAbandonScreen"}, {"SettingsControl", "SettingsScreen"},
    {"SettingsControl", "ConsentScreen"}, {"AboutControl", "AboutScreen"},
};

}  // namespace

TEST(ScreensAcrossRounds, EachShowsInALaterRoundWhatItShowedInTheFirst) {
    for (const bool renew : {true, false}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.screen) + (renew ? ", renewed in place" : ", built anew"));
            GameTable t(std::string("kept-") + c.screen);
            KeepMatches(t.data);
            t.world->SetRenewScenesInPlace(renew);
            auto* cover = t.Asset<TableCoverSO>("tableCover");
            Show(t, c.control, c.screen);
            const std::vector<std::string> first = ScreensSeen(t);
            const bool covered = cover->IsCovered();

            // Used: the focus moved, digits typed, the list's next page; left open.
            Press(t, "Tab");
            Press(t, "1");
            Press(t, "2");
            for (const auto& component : t.Find(c.screen)->Components())
                if (auto* list = dynamic_cast<RecentMatchesList*>(component.get())) list->NextPage();
            t.Frames(1);
            engine::SceneObject* kept = t.Find(c.screen);

            t.world->ChangeToScene("Game");  // the next round
            t.Run(0.5f);
            EXPECT_EQ(t.Find(c.screen), kept);
            EXPECT_FALSE(t.Shown(c.screen));
            EXPECT_FALSE(cover->IsCovered());
            Show(t, c.control, c.screen);
            EXPECT_EQ(ScreensSeen(t), first);
            EXPECT_EQ(cover->IsCovered(), covered);
        }
    }
}

// The device language is read at every round's start: a kept screen shown
// after it changed reads its texts in the new language, as one built in that
// round does.
TEST(ScreensAcrossRounds, AKeptScreenShowsTheLanguageOfTheRoundItIsShownIn) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.screen);
        GameTable spanish(std::string("spanish-") + c.screen, "es");
        spanish.world->ChangeToScene("Game");
        spanish.Run(0.5f);
        Show(spanish, c.control, c.screen);

        GameTable t(std::string("relanguaged-") + c.screen, "en");
        Show(t, c.control, c.screen);
        const std::vector<std::string> english = ScreensSeen(t);
        t.world->SetService(std::make_shared<SystemLanguage>(SystemLanguage{"es"}));
        t.world->ChangeToScene("Game");
        t.Run(0.5f);
        Show(t, c.control, c.screen);
        EXPECT_EQ(ScreensSeen(t), ScreensSeen(spanish));
        EXPECT_NE(ScreensSeen(t), english);
    }
}
