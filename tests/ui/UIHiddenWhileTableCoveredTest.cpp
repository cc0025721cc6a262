// The gear and the Hint button of the shipped Game scene hide while a screen
// covers the table, at every window shape: no full screen shows them beside
// its panel or lets them be tapped through its shade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/ui/UIGraphic.h"
#include "support/GameTable.h"

namespace {

// How many of the table controls' three graphics are drawn.
int ControlsDrawn(GameTable& t) {
    int drawn = 0;
    for (const char* path : {"GearButton", "HintButton", "HintButton/Text"})
        if (t.Find(path)->GetComponent<engine::UIGraphic>()->IsActiveAndEnabled()) ++drawn;
    return drawn;
}

}  // namespace

TEST(UIHiddenWhileTableCovered, TheTableControlsHideUnderEveryFullScreenAtEveryShape) {
    ScreenShape shapes[std::size(kScreenShapes) + 1] = {{"960x720", 960, 720}};
    std::copy(std::begin(kScreenShapes), std::end(kScreenShapes), shapes + 1);
    const char* screens[] = {"MenuScreen", "StatsScreen", "RulesScreen",    "NewMatchScreen", "RecentScreen",
                             "SeedScreen", "AboutScreen", "SettingsScreen", "ReviewScreen"};
    for (const ScreenShape& shape : shapes) {
        GameTable t(std::string("covered-controls-") + shape.name, "en", shape.width, shape.height);
        t.Frames(1);
        EXPECT_EQ(ControlsDrawn(t), 3) << shape.name << ": over the table";
        for (const char* screen : screens) {
            SCOPED_TRACE(std::string(shape.name) + " " + screen);
            t.Find(screen)->SetActive(true);
            t.Frames(1);
            EXPECT_EQ(ControlsDrawn(t), 0);
            if (std::string(shape.name) == "wide" && std::string(screen) == "MenuScreen")
                std::printf("covered table: %s\n", t.Screenshot("covered-controls-menu-wide").c_str());
            t.Find(screen)->SetActive(false);
            t.Frames(1);
            EXPECT_EQ(ControlsDrawn(t), 3) << "back over the table";
        }
    }
}
