/*
 * Checks the lookup from a pair of numbers to its face picture, first with the shipped
 * configuration files and then with a small table that lacks most pairs.
 */
#include "table/DominoesSpritesContainerSO.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/render/Sprite.h"
#include "support/TestWorld.h"

namespace {

// A file that cannot be opened gives an empty string; nothing is reported here.
std::string ReadConfig(const std::string& relative) {
    std::ifstream in(std::string(DOMINOES_CONFIG_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(DominoesSpritesContainerSO, GameTableIndexesByLargerThenSmallerNumber) {
    // Loading errors name these files by position: layout is test0.json, table test1.json, tiles
    // test2.json and variables test3.json.
    auto world = MakeTestWorld({ReadConfig("assets/layout.json"), ReadConfig("assets/table.json"),
                                ReadConfig("assets/tiles.json"), ReadConfig("assets/variables.json")});
    auto* container = world->Asset<DominoesSpritesContainerSO>("dominoesSprites");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetSpriteFor(DominoValues(0, 0))->picture, "face:0-0");
    EXPECT_EQ(container->GetSpriteFor(DominoValues(6, 3))->picture, "face:6-3");
    EXPECT_EQ(container->GetSpriteFor(DominoValues(6, 6))->picture, "face:6-6");
    // With b never above a, this visits each of the 28 tiles once, larger number first.
    for (int a = 0; a <= 6; ++a)
        for (int b = 0; b <= a; ++b)
            EXPECT_EQ(container->GetSpriteFor(DominoValues(a, b))->picture,
                      "face:" + std::to_string(a) + "-" + std::to_string(b));
    EXPECT_EQ(world->GetLog().ErrorCount(), 0);
}

TEST(DominoesSpritesContainerSO, MissingPicturesAreReportedAndAnsweredWithNone) {
    // One row with one entry, so 0-0 is the only pair with a picture; 1-0 and 6-6 fall beyond the
    // rows.
    auto world = MakeTestWorld({R"({"format": 1, "assets": [
      {"id": "one", "type": "Sprite", "picture": "face:0-0"},
      {"id": "sprites", "type": "DominoesSpritesContainerSO",
       "dominoesSetSprites": [{"dominoesNumberSprites": ["@one"]}]}]})"});
    auto* container = world->Asset<DominoesSpritesContainerSO>("sprites");
    EXPECT_NE(container->GetSpriteFor(DominoValues(0, 0)), nullptr);
    EXPECT_EQ(container->GetSpriteFor(DominoValues(1, 0)), nullptr);
    EXPECT_EQ(container->GetSpriteFor(DominoValues(6, 6)), nullptr);
    // Two lookups missed but one error is logged, so a container must not log every miss.
    EXPECT_EQ(world->GetLog().ErrorCount(), 1);
}
