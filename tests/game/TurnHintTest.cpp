// The hint in the shipped Game scene: H or the Hint button during the
// person's turn.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ai/expert/ExpertTurnPlayStrategySO.h"
#include "flow/HumanTurnPlayStrategySO.h"
#include "flow/PlayerTurnPlayProcessorSO.h"
#include "game/MatchResumer.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameTrace.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/TableCoverSO.h"
#include "model/TableSideEnumSO.h"
#include "model/Variables.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIGraphic.h"
#include "support/GameTable.h"

namespace {

// Borrowed pointers to the live glows. An object already marked destroyed is skipped, so a glow
// that has been taken away does not count even while the world still lists it.
std::vector<engine::SceneObject*> Glows(GameTable& t) {
    std::vector<engine::SceneObject*> glows;
    for (engine::SceneObject* o : t.world->AllObjects())
        if (o->Name() == "HintedEndGlow" && !o->Destroyed()) glows.push_back(o);
    return glows;
}

}  // namespace

// The expert is asked directly first, and its answer is the yardstick: the hint raised by the key
// must lift that same tile and trace that same tile and end.
TEST(TurnHint, TheStrongestPlayersMoveLiftsItsTileAndIsTracedWithoutChangingTheGame) {
    GameTable t("hint");
    auto trace = std::make_shared<GameTrace>();
    trace->KeepLines(true);
    t.world->SetService(trace);
    auto* human = t.Asset<HumanTurnPlayStrategySO>("humanPlayer");
    // Steps one frame at a time so the loop stops on the first frame in which the turn is open.
    // The bound turns a game that never gets there into a failed assertion instead of a hang.
    for (int i = 0; i < 3000 && !human->TurnPending(); ++i) t.Frames(1);
    ASSERT_TRUE(human->TurnPending());
    const auto advised = t.Asset<ExpertTurnPlayStrategySO>("expert")->SuggestTurnPlay(
        human->StandByPlayerHand(), t.Asset<PlayerSeatEnumSO>("seat0"));
    ASSERT_TRUE(advised);
    DominoTileValues* tile = advised->DominoTile();
    const float restingY = tile->Owner().LocalPosition().y;
    // A copy, taken after the direct question to the expert, so only numbers drawn from here on
    // can make the two generators differ.
    engine::Random before = t.world->GetRandom();

    // The press is booked for the next frame, and two frames are run so that it has been handled
    // before the checks below.
    t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, "H");
    t.Frames(2);
    EXPECT_GT(tile->Owner().LocalPosition().y, restingY + 0.2f);
    std::string hint;
    // There is no break, so the last hint line in the trace wins.
    for (const std::string& l : trace->Lines())
        if (l.find("\"event\":\"hint\"") != std::string::npos) hint = l;
    // The trace writes ends as numbers: 0 for side0 and 1 for the other side.
    const int end = advised->TableSide() == t.Asset<TableSideEnumSO>("side0") ? 0 : 1;
    EXPECT_EQ(hint, "{\"event\":\"hint\",\"seat\":0,\"tile\":\"" + tile->tileValues().ToString() +
                        "\",\"end\":" + std::to_string(end) + "}");
    EXPECT_TRUE(human->TurnPending()) << "the person still makes the move";
    // Both generators step on by one here. If the hint had drawn even one number, the live one
    // would be ahead of the copy and the values would differ.
    EXPECT_EQ(t.world->GetRandom().NextU32(), before.NextU32()) << "the hint drew on the game's random numbers";

    // The button gives the same hint; the tile does not rise twice.
    t.Tap("HintButton");
    // A second lift added to the first would leave the tile at restingY + 0.70, far outside the
    // tolerance.
    EXPECT_NEAR(tile->Owner().LocalPosition().y, restingY + 0.35f, 1e-4f);
}

// The key is pressed on a fresh table, without first running the game on to the person's turn as
// the other tests do.
TEST(TurnHint, OutsideThePersonsTurnThereIsNoHint) {
    GameTable t("hint-none");
    auto trace = std::make_shared<GameTrace>();
    trace->KeepLines(true);
    t.world->SetService(trace);
    t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, "H");
    t.Frames(2);
    for (const std::string& l : trace->Lines()) EXPECT_EQ(l.find("\"hint\""), std::string::npos) << l;
}

// Over a few deals (the first play of a round and later ones, doubles and
// not): the glow lies where the hinted tile goes when the person plays it,
// and goes with the move.
TEST(TurnHint, TheHintedEndGlowsWhereTheTileWillLieUntilTheMoveIsMade) {
    for (uint64_t seed : {7u, 11u, 23u}) {
        SCOPED_TRACE(seed);
        GameTable t("hint-glow", "en", 540, 960, seed);
        auto trace = std::make_shared<GameTrace>();
        trace->KeepLines(true);
        t.world->SetService(trace);
        auto* human = t.Asset<HumanTurnPlayStrategySO>("humanPlayer");
        auto* animating = t.Asset<BoolVariableSO>("tableIsAnimatingPlay");
        // The second pass covers a play later in the same game, with the trace and the table
        // carried over from the first.
        for (int turn = 0; turn < 2; ++turn) {
            for (int i = 0; i < 5000 && !human->TurnPending(); ++i) t.Frames(1);
            ASSERT_TRUE(human->TurnPending());
            // Checked before the key as well, so a glow left from the previous turn cannot pass
            // for this one's.
            EXPECT_TRUE(Glows(t).empty());
            t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, "H");
            t.Frames(2);
            const std::vector<engine::SceneObject*> glows = Glows(t);
            ASSERT_EQ(glows.size(), 1u);
            const engine::Vec3 glowAt = glows[0]->Position();
            // Position and scale are both read before the move, because the glow goes with it and
            // the scale may change. Dividing one by the other gives table units: a glow at world x
            // 1.5 under a scale of 0.5 is expected as a tile at local x 3.
            const float scaleBefore = t.Asset<FloatVariableSO>("tableScale")->value;
            // The hinted move, as the trace has it.
            std::string hint;
            // The trace still holds the hint of the turn before, so the search runs to the end and
            // keeps the newest.
            for (const std::string& l : trace->Lines())
                if (l.find("\"event\":\"hint\"") != std::string::npos) hint = l;
            const auto json = nlohmann::json::parse(hint);
            const DominoTileValues* played = nullptr;
            // The trace names the tile by its text, so the hand is searched for the tile with the
            // same text. The pointer is kept to read where that tile ends up.
            for (DominoTileValues* tile : human->StandByPlayerHand()->items)
                if (tile->tileValues().ToString() == json["tile"].get<std::string>()) played = tile;
            ASSERT_NE(played, nullptr) << hint;
            const int end = json["end"].get<int>();
            std::string error;
            // Plays exactly what was hinted, tile and end, so that the landing place can be held
            // against the glow.
            ASSERT_TRUE(PlayHumanMove(*human, *t.Asset<PlayerTurnPlayProcessorSO>("seat0TurnProcessor"),
                                      played->tileValues(), end, error))
                << error;
            t.Frames(1);
            EXPECT_TRUE(Glows(t).empty()) << "the glow outlives the move";
            // The tile slides into place over several frames, and its position means nothing until
            // the animation flag drops. The five frames after that let the table settle.
            for (int i = 0; i < 600 && animating->SOValue(); ++i) t.Frames(1);
            t.Frames(5);
            // In the table's own units: the table may shrink once the tile is down.
            EXPECT_NEAR(played->Owner().LocalPosition().x, glowAt.x / scaleBefore, 0.01f);
            EXPECT_NEAR(played->Owner().LocalPosition().y, glowAt.y / scaleBefore, 0.01f);
        }
    }
}

TEST(TurnHint, NoHintWhileAScreenCoversTheTable) {
    GameTable t("hint-covered");
    auto* human = t.Asset<HumanTurnPlayStrategySO>("humanPlayer");
    // The turn must be open first; otherwise the missing glow could be due to the turn and not to
    // the cover.
    for (int i = 0; i < 5000 && !human->TurnPending(); ++i) t.Frames(1);
    ASSERT_TRUE(human->TurnPending());
    t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, "Escape");
    t.Frames(2);
    // Proves that Escape did cover the table before H is tried.
    ASSERT_TRUE(t.Asset<TableCoverSO>("tableCover")->IsCovered());
    t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, "H");
    t.Frames(2);
    EXPECT_TRUE(Glows(t).empty());
}

// The button belongs to the hand: just above its tiles, never over them, on
// every window shape, its word fitting in every language.
TEST(TurnHint, TheButtonSitsJustAboveTheHandOnEveryScreenShapeInEveryLanguage) {
    for (const char* language : {"en", "es", "pt", "fr"}) {
        for (const ScreenShape& shape : kScreenShapes) {
            SCOPED_TRACE(std::string(language) + " " + shape.name);
            GameTable t(std::string("hint-layout-") + language, language, shape.width, shape.height);
            auto* human = t.Asset<HumanTurnPlayStrategySO>("humanPlayer");
            for (int i = 0; i < 5000 && !human->TurnPending(); ++i) t.Frames(1);
            ASSERT_TRUE(human->TurnPending());
            // The top of the hand's tiles, in screen pixels (origin bottom-left).
            const engine::Camera* camera = engine::Camera::Main(*t.world);
            // Starts far below any screen, so the first tile replaces it. An empty hand would
            // leave it there and fail the upper limit on the button.
            float handTop = -1e9f;
            for (DominoTileValues* tile : human->StandByPlayerHand()->items) {
                const auto* r = tile->Owner().GetComponent<engine::SpriteRenderer>();
                // Half the tile's height in world units: a sprite 2 units high at a scale of 0.5
                // gives 0.5, which is added to the tile's centre to reach its top edge.
                const float half = 0.5f * r->sprite->size.y * tile->Owner().LossyScale().y;
                handTop = std::max(handTop,
                                   camera->WorldToScreenPoint(tile->Owner().Position() + engine::Vec3{0, half, 0}).y);
            }
            const engine::UIRect button = t.Find("HintButton")->GetComponent<engine::UIGraphic>()->ScreenRect();
            // Makes the allowed gap follow the screen's density: 60 points are 120 pixels at 2
            // pixels per point.
            const float point = engine::UIGraphic::PixelsPerPoint(*t.world);
            // The y of the rectangle is its lower edge, and one pixel of overlap is let through
            // for rounding.
            EXPECT_GE(button.y, handTop - 1) << "over the hand";
            EXPECT_LE(button.y, handTop + 60 * point) << "far from the hand";
            EXPECT_GE(button.x, 0);
            EXPECT_LE(button.Right(), static_cast<float>(shape.width));
            EXPECT_LE(button.Top(), static_cast<float>(shape.height));
            EXPECT_GE(t.CheckTextsFit(201), 1);  // the button's word among them
            // One picture per language is enough for looking at; the path is printed only when a
            // screenshot was in fact written.
            if (std::string(shape.name) == "standard") {
                t.input->ScheduleKey(t.world->GetTime().FrameCount() + 1, "H");
                t.Frames(20);
                const std::string shot = t.Screenshot(std::string("hint-") + language);
                if (!shot.empty()) std::printf("hint: %s\n", shot.c_str());
            }
        }
    }
}
