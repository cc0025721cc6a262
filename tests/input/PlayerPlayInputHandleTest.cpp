/*
 * Plays whole pointer gestures against the drag handle and checks what it announces, shows and
 * passes on. A press on a fitting hand tile tints it, raises one begun event per fitting side, and
 * brings up the areas, the marker and the dotted line. A release over an area hands the tile and
 * side to the human strategy; if that accepts, the turn stops taking input. A release elsewhere or
 * a cancel puts the tile's colour back and leaves the turn open. StartHumanTurn has to come before
 * the press, and a Recorder collects the events in the order they arrive.
 */
#include "input/PlayerPlayInputHandle.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "input/DottedLineRenderer.h"
#include "input/InputFixtures.h"
#include "input/PlayableAreaSignaler.h"
#include "input/PlayableSpotsAnimationHandler.h"
#include "model/Variables.h"

namespace {

using Kind = engine::PointerEvent::Kind;
const engine::Rgba kWhite{1, 1, 1, 1};
const engine::Rgba kSelected{0.5f, 0.8f, 1, 1};

// Records what the handle announces and what the strategy decides.
struct Recorder {
    // The listeners keep the this pointer and a reference to the table, so a Recorder must stay at
    // one address and the table must outlive its use. A decision for a side other than side0 is
    // written down as side1.
    explicit Recorder(DragTable& table) {
        table.handle->onPlayableDominoBegunBeingDraggedToSide.AddListener([this, &table](const TurnPlayDecision& d) {
            events.push_back(std::string("begun:") + (d.TableSide() == table.side0 ? "side0" : "side1"));
        });
        table.handle->onPlayableDominoStopedBeingDragged.AddListener([this] { events.push_back("stopped"); });
        table.handle->onHandlingInputForPerformedPlayEnded.AddListener([this] { events.push_back("performed"); });
        table.human->onTurnPlayDecided.AddListener([this](const TurnPlayDecision& d) { decisions.push_back(d); });
    }
    std::vector<std::string> events;
    std::vector<TurnPlayDecision> decisions;
};

PlayableSpotsAnimationHandler* Spots(DragTable& t) {
    return t.Find("Input")->GetComponent<PlayableSpotsAnimationHandler>();
}

// Describes the handle at rest: no tile or renderer held, the stored colour back to white, marker
// and line hidden. This holds before a first drag as well as after one, so tests of ignored
// presses use it too.
void ExpectNoDrag(const DragTable& t) {
    EXPECT_FALSE(t.handle->dominoTileSelectedForPlay.Raw());
    EXPECT_FALSE(t.handle->dominoTileSelectedForPlaySpriteRenderer.Raw());
    EXPECT_EQ(t.handle->selectedTileStoredPreviousColor, kWhite);
    EXPECT_FALSE(t.Find("Marker")->ActiveSelf());
    EXPECT_FALSE(t.Find("Line")->ActiveSelf());
}

}  // namespace

TEST(PlayerPlayInputHandle, PressPositionsInScreenPixelsGoThroughTheCamera) {
    DragTable t;
    t.SetEnds(3, 4);
    t.StartHumanTurn();
    // Tile 5-3 at world (-1, -4): 96 pixels a unit from the screen centre (270, 480).
    engine::PointerEvent press;
    press.kind = Kind::Press;
    // Gives pixel (174, 96), from 270 - 96 and 480 - 384. The event is scheduled for the coming
    // frame, which Frames(1) then runs.
    press.position = {270 - 96, 480 - 4 * 96};
    t.input->Schedule(t.world->GetTime().FrameCount() + 1, press);
    t.Frames(1);
    EXPECT_EQ(t.handle->dominoTileSelectedForPlay.Get(), t.Tile("Tile53"));
}

TEST(PlayerPlayInputHandle, PressAnnouncesOneDragStartForEachSideTheTileFits) {
    struct Case {
        int side0, side1;
        const char* tile;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {-1, -1, "Tile51", {"begun:side0", "begun:side1"}},  // first play of a round: any tile, both ends
        {3, 5, "Tile53", {"begun:side0", "begun:side1"}},    // fits both ends, side order
        {3, 1, "Tile51", {"begun:side1"}},                   // fits the second end only
        {-2, -2, "Tile66", {"begun:side0", "begun:side1"}},  // first play of a match: the double six
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        DragTable t;
        Recorder r(t);
        t.SetEnds(c.side0, c.side1);
        t.StartHumanTurn();
        const engine::Vec2 at = t.Find(c.tile)->Position().xy();
        t.Press(at);
        EXPECT_EQ(r.events, c.expected);
        EXPECT_EQ(t.handle->dominoTileSelectedForPlay.Get(), t.Tile(c.tile));
        EXPECT_EQ(t.Renderer(c.tile)->color, kSelected);
        EXPECT_EQ(t.handle->selectedTileStoredPreviousColor, kWhite);
        EXPECT_EQ(Spots(t)->areaSignalers.size(), c.expected.size());
        EXPECT_TRUE(t.Find("Marker")->ActiveSelf());
        EXPECT_EQ(t.Find("Marker")->Position().xy(), at);
    }
}

TEST(PlayerPlayInputHandle, IgnoresPressesThatDoNotStartOnAFittingHandTile) {
    struct Case {
        const char* what;
        engine::Vec2 at;
    };
    // The last point is far outside the view: at 96 pixels a unit, (40, -80) would map to pixel
    // (4110, -7200).
    const Case cases[] = {
        {"a tile outside the hand zone", {0, 0}},
        {"the hand zone between tiles", {-2.5f, -4}},
        {"a hand tile that fits no end", {1, -4}},  // 6-6 with ends 3 and 4
        {"the empty table", {0, 1}},
        {"off the screen", {40, -80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragTable t;
        Recorder r(t);
        t.SetEnds(3, 4);
        t.StartHumanTurn();
        // The whole gesture is played out, so a drag wrongly started by the press would still show
        // up as an event at its move or release.
        t.Press(c.at);
        t.Move({0, 0});
        t.Release({0, 0});
        EXPECT_TRUE(r.events.empty());
        EXPECT_TRUE(t.handle->handlingInput);
        ExpectNoDrag(t);
        for (const char* name : {"Tile53", "Tile51", "Tile66", "Tile42"}) EXPECT_EQ(t.Renderer(name)->color, kWhite);
    }
}

TEST(PlayerPlayInputHandle, IgnoresThePointerOutsideTheHumansTurn) {
    DragTable t;
    Recorder r(t);
    // With both ends at -1 any tile would fit, so the missing StartHumanTurn is the only thing
    // left to stop the drag.
    t.SetEnds(-1, -1);
    // A computer seat's turn: nothing asked the handle for input.
    t.Press(t.Find("Tile53")->Position().xy());
    t.Move({0, 0});
    t.Release({0, 0});
    EXPECT_TRUE(r.events.empty());
    EXPECT_TRUE(r.decisions.empty());
    EXPECT_EQ(t.hand->ItemsCount(), 3);
    ExpectNoDrag(t);
}

TEST(PlayerPlayInputHandle, DragMovesTheMarkerAndKeepsTheLineStartAtTheTile) {
    DragTable t;
    t.SetEnds(-1, -1);
    t.StartHumanTurn();
    t.Press({-1, -4});
    t.Move({0.5f, -1});
    t.Frames(2);
    EXPECT_EQ(t.Find("Marker")->Position().xy(), (engine::Vec2{0.5f, -1}));
    const auto* line = t.Find("Line")->GetComponent<DottedLineRenderer>();
    EXPECT_EQ(line->StartingPosition, (engine::Vec2{-1, -4}));
    EXPECT_EQ(line->EndPosition, (engine::Vec2{0.5f, -1}));
}

TEST(PlayerPlayInputHandle, ReleaseOverAPlayableAreaPlaysTheTileThroughTheHumanStrategy) {
    DragTable t;
    Recorder r(t);
    t.SetEnds(3, 1);
    t.StartHumanTurn();
    t.Press({0, -4});  // 5-1, fits side1 only
    ASSERT_EQ(Spots(t)->areaSignalers.size(), 1u);
    const engine::Vec2 area = Spots(t)->areaSignalers[0]->Owner().Position().xy();
    t.Move(area);
    t.Release(area);
    ASSERT_EQ(r.decisions.size(), 1u);
    EXPECT_EQ(r.decisions[0].DominoTile(), t.Tile("Tile51"));
    EXPECT_EQ(r.decisions[0].TableSide(), t.side1);
    EXPECT_EQ(t.world->Asset<IntVariableSO>("turnEnded")->value, 1);
    EXPECT_EQ(t.hand->ItemsCount(), 2);
    EXPECT_FALSE(t.handle->handlingInput);
    // The order matters: the drag is reported as stopped before the play is reported as performed.
    // A release without a play ends at stopped.
    EXPECT_EQ(r.events, (std::vector<std::string>{"begun:side1", "stopped", "performed"}));
    EXPECT_EQ(t.Renderer("Tile51")->color, kWhite);
    EXPECT_TRUE(Spots(t)->areaSignalers.empty());
    ExpectNoDrag(t);

    // The play is made; further drags do nothing until the next human turn.
    t.Press({-1, -4});
    t.Release(area);
    EXPECT_EQ(r.decisions.size(), 1u);
}

TEST(PlayerPlayInputHandle, ReleaseAwayFromTheAreasPutsTheTileBackAndKeepsTheTurnOpen) {
    DragTable t;
    Recorder r(t);
    // A centre tile moves the two areas apart. Without one they share the table centre, and a drop
    // on entry 0 would lie over both sides' areas.
    t.SetCenter();
    t.SetEnds(3, 5);
    t.StartHumanTurn();
    t.Press({-1, -4});
    t.Move({2.5f, 3});
    t.Release({2.5f, 3});
    EXPECT_TRUE(r.decisions.empty());
    EXPECT_TRUE(t.handle->handlingInput);
    EXPECT_EQ(r.events, (std::vector<std::string>{"begun:side0", "begun:side1", "stopped"}));
    EXPECT_EQ(t.Renderer("Tile53")->color, kWhite);
    EXPECT_EQ(t.hand->ItemsCount(), 3);
    ExpectNoDrag(t);

    // The player tries again and plays.
    r.events.clear();
    t.Press({-1, -4});
    const engine::Vec2 area = Spots(t)->areaSignalers[0]->Owner().Position().xy();
    // No move is sent first: the release's own position decides what lies under the pointer.
    t.Release(area);
    ASSERT_EQ(r.decisions.size(), 1u);
    EXPECT_EQ(r.decisions[0].TableSide(), t.side0);
}

TEST(PlayerPlayInputHandle, ReleaseOverTheAreaOfAnEndTheTileDoesNotFitMakesNoPlay) {
    DragTable t;
    Recorder r(t);
    // With a centre tile the side0 area lies away from side1's, so the stale point tested below is
    // not also a valid drop for 5-1.
    t.SetCenter();
    t.SetEnds(3, 1);
    t.StartHumanTurn();
    // An area for side0 left from an earlier drag (still shrinking away).
    Spots(t)->StartSignalForDominoOnSide(t.Tile("Tile53"), t.side0);
    // Saved first, because DisableSignalers empties the list at once while the area object itself
    // lives on until it has shrunk.
    const engine::Vec2 stale = Spots(t)->areaSignalers[0]->Owner().Position().xy();
    Spots(t)->DisableSignalers();
    t.Press({0, -4});  // 5-1 fits side1 only
    t.Release(stale);
    EXPECT_TRUE(r.decisions.empty());
    EXPECT_TRUE(t.handle->handlingInput);
    EXPECT_EQ(r.events, (std::vector<std::string>{"begun:side1", "stopped"}));
    ExpectNoDrag(t);
}

TEST(PlayerPlayInputHandle, CancelledTouchRestoresTheTileAndOnlyAnnouncesTheEndOfTheDrag) {
    DragTable t;
    Recorder r(t);
    t.SetEnds(3, 5);
    t.StartHumanTurn();
    t.Pointer(Kind::TouchDown, {-1, -4}, 7);
    EXPECT_EQ(t.Renderer("Tile53")->color, kSelected);
    t.Pointer(Kind::TouchMove, {0, 0}, 7);
    t.Pointer(Kind::TouchCancel, {0, 0}, 7);
    // A cancel closes the drag without the performed event, so the same turn can take a new touch.
    EXPECT_EQ(r.events, (std::vector<std::string>{"begun:side0", "begun:side1", "stopped"}));
    EXPECT_TRUE(r.decisions.empty());
    EXPECT_TRUE(t.handle->handlingInput);
    EXPECT_EQ(t.Renderer("Tile53")->color, kWhite);
    ExpectNoDrag(t);
    t.Frames(40);  // the areas shrink away and are gone
    EXPECT_TRUE(t.world->FindObject("PlayableArea") == nullptr);

    // A new touch plays.
    t.Pointer(Kind::TouchDown, {-1, -4}, 8);
    const engine::Vec2 area = Spots(t)->areaSignalers[1]->Owner().Position().xy();
    t.Pointer(Kind::TouchMove, area, 8);
    t.Pointer(Kind::TouchUp, area, 8);
    ASSERT_EQ(r.decisions.size(), 1u);
    EXPECT_EQ(r.decisions[0].TableSide(), t.side1);
}

TEST(PlayerPlayInputHandle, APressInTheFrameOfACancelIsHandledAndTheCancelIsNot) {
    DragTable t;
    Recorder r(t);
    t.SetEnds(3, 5);
    t.StartHumanTurn();
    // Finger 3 drives the pointer and lifts; finger 4, now the first touch,
    // is cancelled in the frame the mouse goes down on a tile.
    t.Pointer(Kind::TouchDown, {4, 4}, 3);
    t.Pointer(Kind::TouchDown, {4, 3}, 4);
    t.Pointer(Kind::TouchUp, {4, 4}, 3);
    // Both events get the same frame number, because the case only arises when the cancel and the
    // press are seen in one update.
    const uint64_t next = t.world->GetTime().FrameCount() + 1;
    t.input->Schedule(next, {Kind::TouchCancel, t.Screen({4, 3}), 4});
    t.input->Schedule(next, {Kind::Press, t.Screen({-1, -4}), 0});
    t.Frames(1);
    // These two conditions prove that the frame really holds a cancelled first touch together with
    // a button press; otherwise the test could pass without reaching the case.
    ASSERT_EQ(t.input->GetTouch(0).phase, engine::TouchPhase::Canceled);
    ASSERT_TRUE(t.input->PrimaryButtonDown());
    // No stopped event follows: acting on the cancel would close the drag that the press has just
    // opened.
    EXPECT_EQ(r.events, (std::vector<std::string>{"begun:side0", "begun:side1"}));
    EXPECT_EQ(t.handle->dominoTileSelectedForPlay.Get(), t.Tile("Tile53"));
}

TEST(PlayerPlayInputHandle, ADragWhoseEndWentUnseenIsClosedAsACancel) {
    DragTable t;
    Recorder r(t);
    t.SetEnds(3, 5);
    t.StartHumanTurn();
    // Finger 1 rests on the table; finger 2 presses the mouse-driven pointer
    // after the mouse let go, so it drives a drag while finger 1 is first.
    t.Pointer(Kind::Press, {4, 4});
    t.Pointer(Kind::TouchDown, {4, 3}, 1);
    t.Pointer(Kind::Release, {4, 4});
    t.Pointer(Kind::TouchDown, {-1, -4}, 2);
    ASSERT_EQ(t.handle->dominoTileSelectedForPlay.Get(), t.Tile("Tile53"));
    t.Pointer(Kind::TouchCancel, {0, 0}, 2);  // the first touch is finger 1, not cancelled
    // Looking only at the first touch would miss finger 2's cancel and leave 5-3 selected with its
    // tint. The outcome has to match an ordinary cancel.
    EXPECT_EQ(r.events, (std::vector<std::string>{"begun:side0", "begun:side1", "stopped"}));
    EXPECT_EQ(t.Renderer("Tile53")->color, kWhite);
    EXPECT_TRUE(t.handle->handlingInput);
    ExpectNoDrag(t);
}

TEST(PlayerPlayInputHandle, AMoveTheStrategyRefusesLeavesTheTurnTakingInput) {
    DragTable t;
    Recorder r(t);
    t.SetEnds(3, 5);
    t.StartHumanTurn();
    // Taken out after the turn began, so the drag starts as usual and it is the strategy that
    // turns the move down.
    t.hand->Remove(t.Tile("Tile53"));  // the scene let a tile of another hand be pressed
    t.Press({-1, -4});
    t.Release(Spots(t)->areaSignalers[0]->Owner().Position().xy());
    EXPECT_TRUE(r.decisions.empty());
    EXPECT_TRUE(t.handle->handlingInput);
    // The drag still closes, but no performed event is raised for a refused move.
    EXPECT_EQ(r.events.back(), "stopped");
}

TEST(PlayerPlayInputHandle, StopsReadingThePointerWhenTheTurnEndsWithoutADrag) {
    DragTable t;
    Recorder r(t);
    t.SetEnds(3, 5);
    t.StartHumanTurn();
    // The drag is still open when the scripted move ends the turn, so the handle has to tidy up
    // with no release or cancel to prompt it; one frame must be enough for that.
    t.Press({-1, -4});
    t.human->processTurnPlay(DominoValues(5, 1), t.side1);  // a scripted move ends the turn
    t.Frames(1);
    EXPECT_FALSE(t.handle->handlingInput);
    EXPECT_EQ(t.Renderer("Tile53")->color, kWhite);
    ExpectNoDrag(t);
    r.events.clear();
    t.Press({0, -4});
    EXPECT_TRUE(r.events.empty());
}

TEST(PlayerPlayInputHandle, PointerPositionsThatAreNotNumbersMakeNoPlayAndNoDots) {
    DragTable t;
    Recorder r(t);
    t.SetCenter();
    t.SetEnds(3, 5);
    t.StartHumanTurn();
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Schedules the screen position unchanged for the next frame and runs it, skipping the
    // world-to-screen step of Press and Move.
    auto raw = [&](Kind kind, engine::Vec2 screen) {
        t.input->Schedule(t.world->GetTime().FrameCount() + 1, {kind, screen, 0});
        t.Frames(1);
    };
    raw(Kind::Press, {nan, nan});
    raw(Kind::Release, {nan, nan});
    EXPECT_TRUE(r.events.empty());
    t.Press({-1, -4});
    const auto* line = t.Find("Line")->GetComponent<DottedLineRenderer>();
    raw(Kind::Move, {inf, -inf});
    t.Frames(12);  // the line redraws with an endless length
    // A dot count derived from an infinite length would have no end, so the line must show none.
    EXPECT_TRUE(line->activeDotsPool.empty());
    // A finite position brings the dots back, which shows that the infinite one did no lasting
    // harm; a single NaN coordinate then clears them again.
    t.Move({2, 2});
    t.Frames(12);
    EXPECT_FALSE(line->activeDotsPool.empty());
    raw(Kind::Move, {nan, 3});
    t.Frames(12);
    EXPECT_TRUE(line->activeDotsPool.empty());
    raw(Kind::Release, {nan, nan});
    EXPECT_TRUE(r.decisions.empty());
    EXPECT_TRUE(t.handle->handlingInput);
    ExpectNoDrag(t);
}
