// Playing the hand by keyboard in the shipped Game scene.
#include <gtest/gtest.h>

#include "flow/HumanTurnPlayStrategySO.h"
#include "game/KeyboardHandPlay.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameTrace.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "support/GameTable.h"

namespace {

// The shipped game with a trace attached and shortcuts for playing seat 0 by keys. The raw
// pointers lead into the table's world, so they are good for as long as t lives.
struct KeyTable {
    GameTable t;
    std::shared_ptr<GameTrace> trace = std::make_shared<GameTrace>();
    HumanTurnPlayStrategySO* human;
    KeyboardHandPlay* keys;

    explicit KeyTable(const std::string& name, uint64_t seed) : t(name, "en", 540, 960, seed) {
        // The lines have to be kept, as LastPlayOfSeat0 searches them afterwards.
        trace->KeepLines(true);
        t.world->SetService(trace);
        human = t.Asset<HumanTurnPlayStrategySO>("humanPlayer");
        keys = t.Find("KeyboardPlay")->GetComponent<KeyboardHandPlay>();
    }
    void WaitForTurn() {
        // Returns at once when a turn is already pending; otherwise runs up to 5000 frames while
        // the other seats play.
        for (int i = 0; i < 5000 && !human->TurnPending(); ++i) t.Frames(1);
        ASSERT_TRUE(human->TurnPending());
    }
    void Press(const char* key) {
        // The key is due in the next frame, and two frames are run so that its effect is in place
        // when the caller looks.
        t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, key);
        t.Frames(2);
    }
    std::string LastPlayOfSeat0() const {
        std::string last;
        // Goes through all the lines and keeps the last match, or an empty text if seat 0 has not
        // played. The search is for raw JSON text, so it relies on the order of the fields.
        for (const std::string& l : trace->Lines())
            if (l.find("\"event\":\"play\",\"seat\":0") != std::string::npos) last = l;
        return last;
    }
    // The hand from left to right.
    std::vector<DominoTileValues*> Hand() const {
        // Sorts a copy, so the game's own hand keeps its order. Sorting by x gives the order in
        // which the arrow keys go through the tiles on screen.
        std::vector<DominoTileValues*> hand = human->StandByPlayerHand()->items;
        std::sort(hand.begin(), hand.end(),
                  [](auto* a, auto* b) { return a->Owner().Position().x < b->Owner().Position().x; });
        return hand;
    }
};

}  // namespace

TEST(KeyboardHandPlay, TheFocusStartsOnAPlayableTileMovesWithTheArrowsAndReturnPlaysIt) {
    KeyTable k("keys-play", 7);
    k.WaitForTurn();
    k.Press("Right");  // the focus appears on the first playable tile, then moves right
    DominoTileValues* focused = k.keys->FocusedTile();
    ASSERT_NE(focused, nullptr);
    k.Press("Left");
    ASSERT_NE(k.keys->FocusedTile(), nullptr);
    focused = k.keys->FocusedTile();
    const std::vector<DominoTileValues*> hand = k.Hand();
    const auto* side0 = k.t.Asset<TableSideEnumSO>("side0");
    const auto* side1 = k.t.Asset<TableSideEnumSO>("side1");
    // Whether the tile fits, and its name, are taken before Return, because the play changes the
    // ends.
    const bool fits =
        focused->hasValue(side0->tableSideValue.Value()) || focused->hasValue(side1->tableSideValue.Value());
    const std::string tile = focused->tileValues().ToString();
    k.Press("Return");
    if (k.keys->ChosenEnd() >= 0) k.Press("Return");  // both ends fit: the first end
    // Where the focus lands depends on the hand dealt, so a tile that fits and one that does not
    // each have their own check.
    if (fits) {
        EXPECT_NE(k.LastPlayOfSeat0().find("\"tile\":\"" + tile + "\""), std::string::npos) << k.LastPlayOfSeat0();
        EXPECT_FALSE(k.human->TurnPending());
    } else {
        EXPECT_TRUE(k.human->TurnPending()) << "a tile that fits nowhere is not played";
    }
}

TEST(KeyboardHandPlay, KeysDoNothingWhileTheMenuCoversTheTable) {
    KeyTable k("keys-covered", 7);
    k.WaitForTurn();
    k.Press("Escape");
    ASSERT_TRUE(k.t.Shown("MenuScreen"));
    k.Press("Right");  // they move the menu's focus instead
    k.Press("Left");
    EXPECT_TRUE(k.t.Shown("MenuScreen"));
    EXPECT_TRUE(k.human->TurnPending());
    // The arrows would have put a focus on the hand had they reached it, so a null focus shows
    // that the menu took them.
    EXPECT_EQ(k.keys->FocusedTile(), nullptr);
}

namespace {

// Returns all the live, visible objects of that name, so a caller can assert that there is exactly
// one, or none. Destroyed objects are filtered out because the world's list may still hold them.
std::vector<engine::SceneObject*> Named(GameTable& t, const char* name) {
    std::vector<engine::SceneObject*> found;
    for (engine::SceneObject* o : t.world->AllObjects())
        if (o->Name() == name && !o->Destroyed() && o->ActiveInHierarchy()) found.push_back(o);
    return found;
}

}  // namespace

// Played by keys until a tile fits both ends: the focus mark lies under the
// focused tile all along, and the end being asked about glows, moving with
// Right and gone once Return plays there.
TEST(KeyboardHandPlay, TheFocusIsMarkedAndTheEndAskedAboutGlows) {
    KeyTable k("keys-ends", 7);
    const auto* side0 = k.t.Asset<TableSideEnumSO>("side0");
    const auto* side1 = k.t.Asset<TableSideEnumSO>("side1");
    bool asked = false;
    for (int turn = 0; turn < 12 && !asked; ++turn) {
        k.WaitForTurn();
        // Read again on each turn, since the plays in between change the ends.
        const int end0 = side0->tableSideValue.Value(), end1 = side1->tableSideValue.Value();
        const std::vector<DominoTileValues*> hand = k.Hand();
        // The tile to play: one that fits both ends if there is one, else one that fits.
        int target = -1;
        for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
            // With ends 3 and 5, the tile 3-5 offers a choice and 3-1 does not. With both ends 3,
            // the tile 3-1 passes both value tests but is not counted as a choice.
            const bool both = end0 != end1 && hand[i]->hasValue(end0) && hand[i]->hasValue(end1);
            const bool either = hand[i]->hasValue(end0) || hand[i]->hasValue(end1);
            // The first fitting tile is kept unless one for both ends turns up. With ends 3 and 5
            // and a hand of 3-1, 2-2, 3-5, the target is first 0, then 2, and the search stops.
            if (both || (target < 0 && either)) target = i;
            if (both) asked = true;
            if (both) break;
        }
        ASSERT_GE(target, 0);
        k.Press("Left");  // shows the focus (and moves it once when it can)
        // The place of the focused tile in the sorted hand, looked up anew at each call so that
        // the loops below see every move. A focus not found in the hand gives the hand's size,
        // which is beyond any target.
        auto at = [&] {
            return static_cast<int>(std::find(hand.begin(), hand.end(), k.keys->FocusedTile()) - hand.begin());
        };
        while (at() < target) k.Press("Right");
        while (at() > target) k.Press("Left");
        const std::vector<engine::SceneObject*> marks = Named(k.t, "HandFocusMark");
        ASSERT_EQ(marks.size(), 1u);
        // The mark hangs on the focused tile as its child, so the parent tells which tile it
        // marks.
        EXPECT_EQ(marks[0]->Parent(), &hand[static_cast<size_t>(target)]->Owner()) << "the mark is not under the focus";
        const std::string tile = hand[static_cast<size_t>(target)]->tileValues().ToString();
        k.Press("Return");
        // A tile that fits one end is played by that Return without a question, so the test goes
        // on to the next turn.
        if (!asked) continue;

        ASSERT_EQ(k.keys->ChosenEnd(), 0);
        std::vector<engine::SceneObject*> glows = Named(k.t, "ChosenEndGlow");
        ASSERT_EQ(glows.size(), 1u);
        // The position is copied before the key is pressed, and the glow is looked up again
        // afterwards, so the check holds whether the object is moved or replaced.
        const engine::Vec3 first = glows[0]->Position();
        k.Press("Right");
        EXPECT_EQ(k.keys->ChosenEnd(), 1);
        glows = Named(k.t, "ChosenEndGlow");
        ASSERT_EQ(glows.size(), 1u);
        // The distances along x and y are added, so the move counts whichever way the two ends lie
        // from each other.
        EXPECT_GT(std::abs(glows[0]->Position().y - first.y) + std::abs(glows[0]->Position().x - first.x), 0.5f);
        if (const std::string shot = k.t.Screenshot("keyboard-end-choice"); !shot.empty())
            std::printf("keyboard end choice: %s\n", shot.c_str());
        k.Press("Return");
        // The choice began at end 0 and Right moved it to end 1, so the trace must show this tile
        // played there.
        EXPECT_NE(k.LastPlayOfSeat0().find("\"tile\":\"" + tile + "\",\"end\":1"), std::string::npos)
            << k.LastPlayOfSeat0();
        EXPECT_TRUE(Named(k.t, "ChosenEndGlow").empty());
        EXPECT_TRUE(Named(k.t, "HandFocusMark").empty());
    }
    // Without this the test could pass after twelve turns without ever having come to a choice of
    // ends.
    EXPECT_TRUE(asked) << "no tile fitted both ends in the turns played";
}
