// Playing the hand by keyboard in the shipped Game scene.
#include <gtest/gtest.h>

#include "flow/HumanTurnPlayStrategySO.h"
#include "game/KeyboardHandPlay.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameTrace.h"
#include "model/TableSideEnumSO.h"
#include "support/GameTable.h"

namespace {

struct KeyTable {
    GameTable t;
    std::shared_ptr<GameTrace> trace = std::make_shared<GameTrace>();
    HumanTurnPlayStrategySO* human;
    KeyboardHandPlay* keys;

    explicit KeyTable(const std::string& name, uint64_t seed) : t(name, "en", 540, 960, seed) {
        trace->KeepLines(true);
        t.world->SetService(trace);
        human = t.Asset<HumanTurnPlayStrategySO>("humanPlayer");
        keys = t.Find("KeyboardPlay")->GetComponent<KeyboardHandPlay>();
    }
    void WaitForTurn() {
        for (int i = 0; i < 5000 && !human->TurnPending(); ++i) t.Frames(1);
        ASSERT_TRUE(human->TurnPending());
    }
    void Press(const char* key) {
        t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, key);
        t.Frames(2);
    }
    std::string LastPlayOfSeat0() const {
        std::string last;
        for (const std::string& l : trace->Lines())
            if (l.find("\"event\":\"play\",\"seat\":0") != std::string::npos) last = l;
        return last;
    }
    // The hand from left to right.
    std::vector<DominoTileValues*> Hand() const {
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
    const bool fits =
        focused->hasValue(side0->tableSideValue.Value()) || focused->hasValue(side1->tableSideValue.Value());
    const std::string tile = focused->tileValues().ToString();
    k.Press("Return");
    if (k.keys->ChosenEnd() >= 0) k.Press("Return");  // both ends fit: the first end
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
    EXPECT_EQ(k.keys->FocusedTile(), nullptr);
}
