// The hint in the shipped Game scene: H or the Hint button during the
// person's turn.
#include <gtest/gtest.h>

#include "ai/expert/ExpertTurnPlayStrategySO.h"
#include "flow/HumanTurnPlayStrategySO.h"
#include "model/DominoTileValues.h"
#include "model/GameTrace.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/TableSideEnumSO.h"
#include "support/GameTable.h"

TEST(TurnHint, TheStrongestPlayersMoveLiftsItsTileAndIsTracedWithoutChangingTheGame) {
    GameTable t("hint");
    auto trace = std::make_shared<GameTrace>();
    trace->KeepLines(true);
    t.world->SetService(trace);
    auto* human = t.Asset<HumanTurnPlayStrategySO>("humanPlayer");
    for (int i = 0; i < 3000 && !human->TurnPending(); ++i) t.Frames(1);
    ASSERT_TRUE(human->TurnPending());
    const auto advised = t.Asset<ExpertTurnPlayStrategySO>("expert")->SuggestTurnPlay(
        human->StandByPlayerHand(), t.Asset<PlayerSeatEnumSO>("seat0"));
    ASSERT_TRUE(advised);
    DominoTileValues* tile = advised->DominoTile();
    const float restingY = tile->Owner().LocalPosition().y;
    engine::Random before = t.world->GetRandom();

    t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, "H");
    t.Frames(2);
    EXPECT_GT(tile->Owner().LocalPosition().y, restingY + 0.2f);
    std::string hint;
    for (const std::string& l : trace->Lines())
        if (l.find("\"event\":\"hint\"") != std::string::npos) hint = l;
    const int end = advised->TableSide() == t.Asset<TableSideEnumSO>("side0") ? 0 : 1;
    EXPECT_EQ(hint, "{\"event\":\"hint\",\"seat\":0,\"tile\":\"" + tile->tileValues().ToString() +
                        "\",\"end\":" + std::to_string(end) + "}");
    EXPECT_TRUE(human->TurnPending()) << "the person still makes the move";
    EXPECT_EQ(t.world->GetRandom().NextU32(), before.NextU32()) << "the hint drew on the game's random numbers";

    // The button gives the same hint; the tile does not rise twice.
    t.Tap("HintButton");
    EXPECT_NEAR(tile->Owner().LocalPosition().y, restingY + 0.35f, 1e-4f);
    if (const std::string shot = t.Screenshot("hint-en"); !shot.empty()) std::printf("hint: %s\n", shot.c_str());
}

TEST(TurnHint, OutsideThePersonsTurnThereIsNoHint) {
    GameTable t("hint-none");
    auto trace = std::make_shared<GameTrace>();
    trace->KeepLines(true);
    t.world->SetService(trace);
    t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, "H");
    t.Frames(2);
    for (const std::string& l : trace->Lines()) EXPECT_EQ(l.find("\"hint\""), std::string::npos) << l;
}
