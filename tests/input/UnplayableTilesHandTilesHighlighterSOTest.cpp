/*
 * Checks which hand tiles are darkened because they fit no table end, and that restoring brings
 * the whole hand back to white. HandWorld loads four tiles and puts them in the hand; the tests
 * then set the two end numbers, call the highlighter, run frames until the colour fades are over,
 * and read the sprite colours. The call only starts the fades, so a colour read without those
 * frames would still be the old one.
 */
#include "input/UnplayableTilesHandTilesHighlighterSO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"
#include "table/TableFixtures.h"

namespace {

std::string TileJson(const char* id, int a, int b) {
    return std::string(R"({"name": ")") + id + R"(", "components": [
      {"type": "DominoTileValues", "firstValue": )" +
           std::to_string(a) + R"(, "secondValue": )" + std::to_string(b) + R"(},
      {"type": "SpriteRenderer"},
      {"type": "DominoTileColorGrader", "DefaultColor": [1, 1, 1, 1], "targetColor": [0.4, 0.4, 0.4, 1],
       "fadeToTargetColorDuration": 0.1, "fadeToDefaultColorDuration": 0.1}]})";
}

// A hand of 6-6, 5-3, 3-1 and 2-0 with graders; highlighters testing both
// ends and testing none.
std::string HandJson() {
    return R"({"format": 1, "assets": [
      {"id": "hand", "type": "DominoesRuntimeSetSO"},
      {"id": "highlighter", "type": "UnplayableTilesHandTilesHighlighterSO", "tableSides": ["@side0", "@side1"]},
      {"id": "noSides", "type": "UnplayableTilesHandTilesHighlighterSO", "tableSides": []}
    ], "scenes": [{"name": "S", "objects": [)" +
           TileJson("66", 6, 6) + "," + TileJson("53", 5, 3) + "," + TileJson("31", 3, 1) + "," + TileJson("20", 2, 0) +
           "]}]}";
}

// This order fixes both the order of the hand and the order of names in Dimmed(), which the
// expected strings depend on.
const char* const kTiles[] = {"66", "53", "31", "20"};

struct HandWorld {
    HandWorld() {
        world = MakeTestWorld({kTableSidesJson, HandJson()});
        world->LoadScene("S");
        hand = world->Asset<DominoesRuntimeSetSO>("hand");
        for (const char* name : kTiles) hand->Add(world->FindObject(name)->GetComponent<DominoTileValues>());
        world->Step(kFrame);
    }
    void SetEnds(int a, int b) {
        world->Asset<TableSideEnumSO>("side0")->tableSideValue.SetValue(a);
        world->Asset<TableSideEnumSO>("side1")->tableSideValue.SetValue(b);
    }
    // The limit of 0.5 lies between the target 0.4 and the default 1, so a tile counts as dimmed
    // once its fade is nearly done. A space follows each name, which is why the expected strings
    // end in one.
    std::string Dimmed() const {
        std::string out;
        for (const char* name : kTiles)
            if (world->FindObject(name)->GetComponent<engine::SpriteRenderer>()->color.r < 0.5f)
                out += name, out += " ";
        return out;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(kFrame);
    }
    std::unique_ptr<engine::World> world;
    DominoesRuntimeSetSO* hand = nullptr;
};

}  // namespace

TEST(UnplayableTilesHandTilesHighlighterSO, DimsExactlyTheTilesThatFitNoEnd) {
    struct Case {
        int side0, side1;
        const char* highlighter;
        std::string dimmed;
    };
    // With ends 3 and 0, 5-3 and 3-1 fit by the 3 and 2-0 by the 0, which leaves 6-6 to dim. With
    // 6 and 1, 6-6 and 3-1 fit, so 5-3 and 2-0 dim.
    const Case cases[] = {
        {-1, -1, "highlighter", ""},           // first play of a round: every tile fits
        {-2, -2, "highlighter", "53 31 20 "},  // first play of a match: only the double six
        {3, 0, "highlighter", "66 "},          {6, 1, "highlighter", "53 20 "},
        {4, 4, "highlighter", "66 53 31 20 "}, {-1, -1, "noSides", "66 53 31 20 "},  // no ends to test: everything dims
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highlighter + std::string(" ") + std::to_string(c.side0) + "/" + std::to_string(c.side1));
        HandWorld w;
        w.SetEnds(c.side0, c.side1);
        w.world->Asset<HandTilesHighlighterSO>(c.highlighter)->highlightHandTiles(w.hand);
        w.Frames(10);
        EXPECT_EQ(w.Dimmed(), c.dimmed);
        // Sorting out the misfits must not take tiles from the hand itself.
        EXPECT_EQ(w.hand->ItemsCount(), 4);
    }
}

TEST(UnplayableTilesHandTilesHighlighterSO, RestoringFadesEveryTileOfTheHandBackToDefault) {
    HandWorld w;
    w.SetEnds(3, 0);
    auto* highlighter = w.world->Asset<HandTilesHighlighterSO>("highlighter");
    highlighter->highlightHandTiles(w.hand);
    w.Frames(10);
    ASSERT_EQ(w.Dimmed(), "66 ");
    // A tile never dimmed also fades (from default to default).
    w.world->FindObject("53")->GetComponent<engine::SpriteRenderer>()->color = {0, 0, 0, 1};
    // 5-3 was painted black by hand although it never dimmed. If restoring skipped such tiles it
    // would stay black, so its return to white proves that it was faded as well.
    highlighter->disableHandTilesHighlight(w.hand);
    EXPECT_EQ(w.hand->ItemsCount(), 4);
    w.Frames(10);
    EXPECT_EQ(w.Dimmed(), "");
    for (const char* name : kTiles)
        EXPECT_EQ(w.world->FindObject(name)->GetComponent<engine::SpriteRenderer>()->color, (engine::Rgba{1, 1, 1, 1}));
}
