// The human's drag-to-play through the real configuration: the Game scene as
// the program loads it, pointer events in screen pixels through the camera.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/HumanTurnPlayStrategySO.h"
#include "game/GameWorld.h"
#include "game/MatchTraceSO.h"
#include "input/PlayableAreaSignaler.h"
#include "input/PlayerPlayInputHandle.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TurnOrderRecordSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/input/HeadlessInput.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

using Kind = engine::PointerEvent::Kind;

// Owns one loaded game and offers waits, lookups and pointer gestures on it. The asset pointers
// are fetched once and kept, while objects of the scene are looked up at each use.
class GameTable {
public:
    explicit GameTable(uint64_t seed, int screenWidth = 540, int screenHeight = 960) {
        std::vector<engine::ConfigError> errors;
        world = CreateGameWorld(DOMINOES_CONFIG_DIR, seed, errors);
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
        // After a failed load the other members stay null, so every test asserts `world` before it
        // calls a helper.
        if (!world) return;
        world->GetLog().SetEcho(false);
        // Screen size and scripted input are in place before the scene is loaded, so its objects
        // start with the values the test asked for.
        engine::Screen::Of(*world).SetSize(screenWidth, screenHeight);
        input = std::make_shared<engine::HeadlessInput>();
        engine::Input::Install(*world, input);
        human = world->Asset<HumanTurnPlayStrategySO>("humanPlayer");
        hand = world->Asset<DominoesRuntimeSetSO>("hand0");
        tableSet = world->Asset<DominoesRuntimeSetSO>("tableSet");
        trace = world->Asset<MatchTraceSO>("matchTrace");
        turnOrder = world->Asset<TurnOrderRecordSO>("turnOrder");
        sides = {world->Asset<TableSideEnumSO>("side0"), world->Asset<TableSideEnumSO>("side1")};
        world->LoadScene("Game");
    }

    // The scene's objects change with every round: look them up each time.
    PlayerPlayInputHandle* Handle() const {
        engine::SceneObject* o = world->FindObject("HumanInput");
        return o ? o->GetComponent<PlayerPlayInputHandle>() : nullptr;
    }
    engine::Camera* MainCamera() const { return engine::Camera::Main(*world); }

    // Runs frames until `done` holds; false when it never did.
    template <class Done>
    bool RunUntil(Done done, int maxFrames = 20000) {
        // The condition is tested before each step, so one that already holds costs no frame.
        // Tests also pass a condition that is always false, with a small maxFrames, simply to let
        // that many frames go by.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            world->Step(kFrame);
        }
        return done();
    }
    bool RunUntilHumanTurn() {
        // The strategy can have a turn pending while the handle is not yet taking input, so both
        // must hold before a press can count. Handle() is checked because the scene may have no
        // input object at that moment.
        return RunUntil([&] { return human->TurnPending() && Handle() && Handle()->handlingInput; });
    }
    bool RunUntilComputerTurn() {
        return RunUntil([&] {
            // The current seat can still be unset, so it is checked first. Seat 0 is the human's.
            const PlayerSeatEnumSO* current = turnOrder->currentTurnPlayer;
            return current && current != world->Asset<PlayerSeatEnumSO>("seat0") && !human->TurnPending();
        });
    }

    engine::Vec2 Screen(engine::Vec2 worldPoint) const {
        // The result depends on the camera's present view: after a change of screen size the same
        // world point can give other pixels, so points are kept in world units and converted only
        // when an event is sent.
        return MainCamera()->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0}).xy();
    }
    // One pointer event at a world point (sent in screen pixels) in the next frame.
    void Pointer(Kind kind, engine::Vec2 worldPoint, int finger = 0) {
        // The event is booked for the next frame number and the step then runs that frame, so its
        // effects can be checked as soon as this returns.
        input->Schedule(world->GetTime().FrameCount() + 1, {kind, Screen(worldPoint), finger});
        world->Step(kFrame);
    }

    // Asks the input handle itself which tiles fit, so the tests hold no second copy of the rule.
    // It needs a live handle, hence the wait for the human's turn before it.
    DominoTileValues* FirstPlayableHandTile() const {
        for (DominoTileValues* tile : hand->items)
            if (Handle()->tileIsPlayable(tile)) return tile;
        return nullptr;
    }
    DominoTileValues* FirstUnplayableHandTile() const {
        for (DominoTileValues* tile : hand->items)
            if (!Handle()->tileIsPlayable(tile)) return tile;
        return nullptr;
    }
    // A retired area stays in the scene while it shrinks away. Leaving out those that are exiting
    // or destroyed gives the areas that still stand for a possible play.
    std::vector<PlayableAreaSignaler*> LiveAreas() const {
        std::vector<PlayableAreaSignaler*> areas;
        for (engine::SceneObject* o : world->AllObjects())
            if (auto* a = o->GetComponent<PlayableAreaSignaler>(); a && !a->exiting && !o->Destroyed())
                areas.push_back(a);
        return areas;
    }
    // Listed in hand order, so two results can be compared only while the hand itself is
    // unchanged.
    std::vector<engine::Rgba> HandColors() const {
        std::vector<engine::Rgba> colors;
        for (DominoTileValues* tile : hand->items)
            colors.push_back(tile->Owner().GetComponent<engine::SpriteRenderer>()->color);
        return colors;
    }
    int ActiveLineDots() const {
        int n = 0;
        for (engine::SceneObject* o : world->AllObjects()) n += o->Name() == "LineDot" && o->ActiveInHierarchy();
        return n;
    }
    // The query is limited to the layer "UI", so the tile's own collider counts only if it is on
    // that layer.
    bool UnderPressZone(const DominoTileValues* tile) const {
        return engine::Physics2D::Of(*world).OverlapPoint(tile->Owner().Position().xy(),
                                                          engine::LayerMask::GetMask({"UI"})) != nullptr;
    }

    // Presses the tile, drags to the playable area of its first fitting
    // side and lets go there; false when no such area showed.
    bool DragToPlay(DominoTileValues* tile) {
        const engine::Vec2 from = tile->Owner().Position().xy();
        Pointer(Kind::Press, from);
        // The areas exist only once the press has been handled, so they are read after it. When
        // none shows, the pointer is left pressed, and callers treat false as the end of the test.
        const std::vector<PlayableAreaSignaler*> areas = LiveAreas();
        if (areas.empty()) return false;
        const engine::Vec2 to = areas.front()->Owner().Position().xy();
        Pointer(Kind::Move, (from + to) * 0.5f);
        Pointer(Kind::Move, to);
        world->Step(kFrame);
        Pointer(Kind::Release, to);
        return true;
    }

    // The world is declared first and so destroyed last. The input is shared with it, which lets a
    // test go on scheduling events after the install.
    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::HeadlessInput> input;
    HumanTurnPlayStrategySO* human = nullptr;
    DominoesRuntimeSetSO* hand = nullptr;
    DominoesRuntimeSetSO* tableSet = nullptr;
    MatchTraceSO* trace = nullptr;
    TurnOrderRecordSO* turnOrder = nullptr;
    std::vector<TableSideEnumSO*> sides;
};

}  // namespace

TEST(GameDragToPlay, EveryHumanTileSitsUnderThePressZoneAndNoOtherTileDoes) {
    struct Size {
        int width, height;
    };
    // Two sizes of the same 9:16 shape, one wider than high and one very tall, each with a table
    // of its own built from the same seed.
    for (const Size size : {Size{540, 960}, Size{1080, 1920}, Size{1400, 900}, Size{360, 1200}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        GameTable t(5, size.width, size.height);
        ASSERT_TRUE(t.world);
        ASSERT_TRUE(t.RunUntilHumanTurn());
        // With an empty hand the loop below would pass without checking a single tile.
        ASSERT_EQ(t.hand->ItemsCount() > 0, true);
        for (DominoTileValues* tile : t.hand->items) {
            EXPECT_TRUE(t.UnderPressZone(tile)) << tile->tileValues().ToString();
            const engine::Vec2 p = t.Screen(tile->Owner().Position().xy());
            // This looks at the tile's centre only: it must lie strictly inside the screen, since
            // a pointer could not reach it otherwise.
            EXPECT_TRUE(p.x > 0 && p.x < size.width && p.y > 0 && p.y < size.height) << p.x << "," << p.y;
        }
        for (int seat = 1; seat < 4; ++seat)
            for (DominoTileValues* tile : t.world->Asset<DominoesRuntimeSetSO>("hand" + std::to_string(seat))->items)
                EXPECT_FALSE(t.UnderPressZone(tile)) << "seat " << seat << " " << tile->tileValues().ToString();
        // A drag plays on this screen too.
        DominoTileValues* tile = t.FirstPlayableHandTile();
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(t.DragToPlay(tile));
        EXPECT_FALSE(t.human->TurnPending());
    }
}

TEST(GameDragToPlay, ADragOntoAPlayableAreaPlaysTheTileAndTheRoundGoesOn) {
    GameTable t(5);
    ASSERT_TRUE(t.world);
    ASSERT_TRUE(t.RunUntilHumanTurn());
    DominoTileValues* tile = t.FirstPlayableHandTile();
    ASSERT_NE(tile, nullptr);
    const int handBefore = t.hand->ItemsCount();
    // Other seats may have played before the human's first turn, so the tally is compared with its
    // value here and not with zero.
    const int playsBefore = t.trace->Tally().plays;
    ASSERT_TRUE(t.DragToPlay(tile));
    EXPECT_FALSE(t.human->TurnPending());
    EXPECT_EQ(t.hand->ItemsCount(), handBefore - 1);
    // The release is handled in the last frame that DragToPlay runs, so the human's tile is still
    // the newest on the table. After more frames another seat's tile could be last.
    EXPECT_EQ(t.tableSet->items.back(), tile);
    EXPECT_EQ(t.trace->Tally().plays, playsBefore + 1);
    EXPECT_FALSE(t.Handle()->handlingInput);
    EXPECT_EQ(t.ActiveLineDots(), 0);
    // The next seats play on.
    EXPECT_TRUE(t.RunUntil([&] { return t.trace->Tally().plays + t.trace->Tally().passes > playsBefore + 1; }));
}

TEST(GameDragToPlay, BadInputInTheHumansTurnLosesNothingAndKeepsTheTurnOpen) {
    GameTable t(5);
    ASSERT_TRUE(t.world);
    ASSERT_TRUE(t.RunUntilHumanTurn());
    t.RunUntil([] { return false; }, 30);  // the dimming fades settle
    const std::vector<DominoTileValues*> handBefore = t.hand->items;
    // Taken after the wait, because the comparison at the end is exact and a colour caught in
    // mid-fade would not match.
    const std::vector<engine::Rgba> colorsBefore = t.HandColors();
    const int tableBefore = t.tableSet->ItemsCount();
    DominoTileValues* playable = t.FirstPlayableHandTile();
    ASSERT_NE(playable, nullptr);
    const engine::Vec2 tileAt = playable->Owner().Position().xy();

    // A press on a computer's tile, on the empty felt, and off the screen.
    DominoTileValues* other = t.world->Asset<DominoesRuntimeSetSO>("hand2")->items.front();
    // Each drag begins in a wrong place and then passes over a playable tile. A tile is picked up
    // by the press alone, so moving onto it later and letting go there must start nothing.
    for (engine::Vec2 at : {other->Owner().Position().xy(), engine::Vec2{0.3f, 0.4f}, engine::Vec2{-90, 200}}) {
        t.Pointer(Kind::Press, at);
        t.Pointer(Kind::Move, tileAt);
        t.Pointer(Kind::Release, tileAt);
        EXPECT_TRUE(t.LiveAreas().empty());
    }
    // A tile that fits no end, if the hand has one.
    if (DominoTileValues* unplayable = t.FirstUnplayableHandTile()) {
        t.Pointer(Kind::Press, unplayable->Owner().Position().xy());
        EXPECT_TRUE(t.LiveAreas().empty());
        t.Pointer(Kind::Release, {0, 0});
    }
    // A drag let go away from every playable area.
    t.Pointer(Kind::Press, tileAt);
    // Proves that the drag really began; without this, the checks that nothing was lost would hold
    // even if the press had been ignored.
    EXPECT_FALSE(t.LiveAreas().empty());
    t.Pointer(Kind::Move, {2.4f, 2.9f});
    // The dotted line is redrawn on a timer, so it gets ten frames to appear before its dots are
    // counted.
    t.RunUntil([] { return false; }, 10);
    EXPECT_GT(t.ActiveLineDots(), 0);
    t.Pointer(Kind::Release, {2.4f, 2.9f});
    // A touch drag that the system cancels.
    t.Pointer(Kind::TouchDown, tileAt, 1);
    EXPECT_FALSE(t.LiveAreas().empty());
    t.Pointer(Kind::TouchMove, {0, 0}, 1);
    t.Pointer(Kind::TouchCancel, {0, 0}, 1);
    // Gives the retired areas time to shrink away and the tiles time to return to their colours
    // before the state is compared.
    t.RunUntil([] { return false; }, 60);

    EXPECT_TRUE(t.human->TurnPending());
    EXPECT_TRUE(t.Handle()->handlingInput);
    EXPECT_EQ(t.hand->items, handBefore);
    EXPECT_EQ(t.tableSet->ItemsCount(), tableBefore);
    EXPECT_EQ(t.HandColors(), colorsBefore);
    EXPECT_TRUE(t.LiveAreas().empty());
    EXPECT_FALSE(t.world->FindObject("DragMarker")->ActiveSelf());
    EXPECT_EQ(t.ActiveLineDots(), 0);

    // The turn is still the human's to play.
    ASSERT_TRUE(t.DragToPlay(playable));
    // The same tile was pressed in both abandoned drags, so this play also shows that neither left
    // anything behind that blocks it.
    EXPECT_FALSE(t.human->TurnPending());
    EXPECT_EQ(t.tableSet->ItemsCount(), tableBefore + 1);
}

TEST(GameDragToPlay, DragsDuringAComputerTurnAreIgnored) {
    GameTable t(5);
    ASSERT_TRUE(t.world);
    ASSERT_TRUE(t.RunUntilComputerTurn());
    const std::vector<DominoTileValues*> handBefore = t.hand->items;
    const int tableBefore = t.tableSet->ItemsCount();
    // Fetched before the press, and the tile is in the human's own hand: only the turn, not the
    // place, can be the reason that nothing happens.
    const engine::Vec2 tileAt = t.hand->items.front()->Owner().Position().xy();
    t.Pointer(Kind::Press, tileAt);
    EXPECT_TRUE(t.LiveAreas().empty());
    EXPECT_FALSE(t.world->FindObject("DragMarker")->ActiveSelf());
    t.Pointer(Kind::Move, {0, 0});
    t.Pointer(Kind::Release, {0, 0});
    EXPECT_EQ(t.hand->items, handBefore);
    EXPECT_GE(t.tableSet->ItemsCount(), tableBefore);  // the computers may have played meanwhile
    // The table may have grown, so its size proves little; what matters is that none of the
    // human's tiles is on it.
    for (DominoTileValues* tile : t.tableSet->items)
        for (DominoTileValues* mine : handBefore) EXPECT_NE(tile, mine);
}

// Each pass of the loop waits for the human's next turn or the end of the round and then makes one
// play by dragging, so a turn that input cannot finish stops the test at that drag.
TEST(GameDragToPlay, AWholeRoundIsPlayedByDragsAlone) {
    GameTable t(11);
    ASSERT_TRUE(t.world);
    int drags = 0;
    while (t.trace->Tally().rounds == 0) {
        ASSERT_TRUE(t.RunUntil(
            [&] { return t.trace->Tally().rounds > 0 || (t.human->TurnPending() && t.Handle()->handlingInput); }));
        // The wait also ends when another seat finishes the round, and then there is no turn to
        // play.
        if (t.trace->Tally().rounds > 0) break;
        DominoTileValues* tile = t.FirstPlayableHandTile();
        // A turn that opens for input must offer at least one playable tile.
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(t.DragToPlay(tile)) << "no playable area for " << tile->tileValues().ToString();
        ASSERT_FALSE(t.human->TurnPending()) << "the drag of " << tile->tileValues().ToString() << " made no play";
        ++drags;
    }
    // Rules out a round that ended before the human had played at all.
    EXPECT_GT(drags, 0);
    EXPECT_EQ(t.trace->Tally().rounds, 1);
}

TEST(GameDragToPlay, AWindowThatChangesShapeInTheMiddleOfADragLosesNothing) {
    GameTable t(5);
    ASSERT_TRUE(t.world);
    ASSERT_TRUE(t.RunUntilHumanTurn());
    const std::vector<DominoTileValues*> handBefore = t.hand->items;
    DominoTileValues* tile = t.FirstPlayableHandTile();
    ASSERT_NE(tile, nullptr);
    // Very tall, mid-drag, then a cancelled touch.
    t.Pointer(Kind::TouchDown, tile->Owner().Position().xy(), 1);
    // The finger is still down while the shape changes. The later touch events are converted with
    // the new view, so they still mean the world point (0, 0).
    engine::Screen::Of(*t.world).SetSize(300, 1600);
    t.RunUntil([] { return false; }, 5);
    t.Pointer(Kind::TouchMove, {0, 0}, 1);
    t.Pointer(Kind::TouchCancel, {0, 0}, 1);
    t.RunUntil([] { return false; }, 40);
    EXPECT_TRUE(t.human->TurnPending());
    EXPECT_EQ(t.hand->items, handBefore);
    EXPECT_TRUE(t.LiveAreas().empty());
    // Very wide, mid-drag, then a release over an area: the play is made.
    t.Pointer(Kind::Press, tile->Owner().Position().xy());
    engine::Screen::Of(*t.world).SetSize(1800, 700);
    t.RunUntil([] { return false; }, 5);
    ASSERT_FALSE(t.LiveAreas().empty());
    // Read again after the resize and not remembered from the press, so the release goes to where
    // the area is now.
    const engine::Vec2 area = t.LiveAreas().front()->Owner().Position().xy();
    t.Pointer(Kind::Move, area);
    t.Pointer(Kind::Release, area);
    EXPECT_FALSE(t.human->TurnPending());
    EXPECT_EQ(t.tableSet->items.back(), tile);
}
