/*
 * Checks where a vertical table layout puts each domino, how it is turned, how many corners its
 * side has taken and which events it raises. A tile's place depends on the tile before it and on
 * the side's turn count, so the checks either play a whole run, where each step builds on the
 * last, or set the turn count and centre tile by hand and ask for a single step. Position is asked
 * for before rotation, because placing round a corner advances the turn count that the angle then
 * follows. Distances come from the tiles: a plain tile reaches 0.5 along the run from its middle,
 * a double lying across reaches 0.25.
 */
#include "table/VerticalTablePlacementCalculatorSO.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"
#include "table/TableFixtures.h"

namespace {

using engine::Vec2;

// A calculator with its two sides, tiles made in code, and counters of the
// two events. Play() does what the table positioner does for a side tile:
// position (placing), rotation, then the tile joins the side; the tile is put
// straight at its target, as if its move animation had finished.
struct Table {
    // The raw pointers below are all obtained through this world, so it is held for as long as the
    // table is used.
    std::unique_ptr<engine::World> world;
    VerticalTablePlacementCalculatorSO* calculator = nullptr;
    TableSideEnumSO* first = nullptr;
    TableSideEnumSO* second = nullptr;
    DominoTileValues* center = nullptr;
    int beyondLimitEvents = 0;
    int willCalculateEvents = 0;

    // The default limits make a short snake: from a plain centre at the origin, plain tiles fit at
    // y 1 and 2, and the third would reach 3, past 2.2, so it turns.
    explicit Table(float vertical = 2.2f, float horizontal = 1.0f, int centerFirst = 6, int centerSecond = 3,
                   Vec2 centerPosition = {0, 0})
        : world(MakeTestWorld({kTableSidesJson, CalculatorJson(vertical, horizontal)})) {
        calculator = world->Asset<VerticalTablePlacementCalculatorSO>("calculator");
        first = world->Asset<TableSideEnumSO>("side0");
        second = world->Asset<TableSideEnumSO>("side1");
        // Both listeners capture this, so a Table has to stay where it was built; moving it would
        // leave them counting into the old object.
        calculator->onPlacementWillBeBeyondLimitValues.AddListener([this](TableSideEnumSO*) { ++beyondLimitEvents; });
        calculator->onWillCalculatePositionForTableSide.AddListener(
            [this](TableSideEnumSO*) { ++willCalculateEvents; });
        // The centre tile is kept apart and joins neither side's set, so both sides start empty
        // and take their first step from it.
        center = MakeTile(*world, centerFirst, centerSecond);
        center->Owner().SetLocalPosition({centerPosition.x, centerPosition.y, 0});
    }

    // What the calculator answered for one tile, kept so that the caller can compare the preview
    // with the real placement.
    struct Placed {
        Vec2 position;
        float angle = 0;
        // What a preview answered just before (the drag's playable areas).
        Vec2 preview;
    };

    // Plays one tile on the given side and returns the answers. The preview is asked for first,
    // while the side is still in its old state; after the placing call a corner may already have
    // been counted, and the preview would start from the new run.
    Placed Play(int firstValue, int secondValue, TableSideEnumSO* side) {
        DominoTileValues* tile = MakeTile(*world, firstValue, secondValue);
        const int turnsBefore = side->numberOfTurnsPerformed;
        // The listeners only ever add, so an unchanged sum shows that neither event was raised.
        const int eventsBefore = beyondLimitEvents + willCalculateEvents;
        const Vec2 preview = calculator->GetLocalPositionForNextTile(center, side, tile->isDouble(), false);
        EXPECT_EQ(side->numberOfTurnsPerformed, turnsBefore) << "a preview changed the side";
        EXPECT_EQ(beyondLimitEvents + willCalculateEvents, eventsBefore) << "a preview raised an event";
        const Vec2 position = calculator->GetLocalPositionForNextTile(center, side, tile->isDouble(), true);
        // Asked after placing and before the tile joins the side. A tile that turns the first
        // corner gets 90 here; asked before placing, the same tile would still get 180, the angle
        // of the upward run.
        const engine::Quat rotation = calculator->GetRotationForTile(tile, center, side);
        // The next step is measured from where this tile stands, so the position must be set
        // before another tile is played.
        tile->Owner().SetLocalPosition({position.x, position.y, 0});
        side->sidePlayedDominoes->Add(tile);
        return {position, rotation.ZDegrees(), preview};
    }
};

// Compares rotations instead of degree numbers, since one rotation can be written in several ways,
// such as -90 and 270.
bool SameAngle(float a, float b) {
    return engine::SameZRotation(engine::Quat::FromZDegrees(a), engine::Quat::FromZDegrees(b));
}

// One tile to play and what must hold right after it. The turn count is the side's running total,
// while the event count covers this tile alone.
struct Step {
    int firstValue, secondValue;
    Vec2 position;
    float angle;
    int turnsAfter;
    int beyondLimitEvents;
};

// Plays the steps in order on one side, each starting from the tiles and turns the earlier ones
// left behind. Steps cannot be reordered or dropped without working out the later positions again,
// and one wrong position usually makes the following ones fail too.
void ExpectSequence(Table& table, TableSideEnumSO* side, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.firstValue) + "/" + std::to_string(step.secondValue));
        // Cleared for each tile so that the expected count is its own; the other counter is not
        // checked here and may keep growing.
        table.beyondLimitEvents = 0;
        const Table::Placed placed = table.Play(step.firstValue, step.secondValue, side);
        EXPECT_NEAR(placed.position.x, step.position.x, 1e-5f);
        EXPECT_NEAR(placed.position.y, step.position.y, 1e-5f);
        // The preview shows where the tile goes, at a corner too.
        EXPECT_NEAR(placed.preview.x, step.position.x, 1e-5f);
        EXPECT_NEAR(placed.preview.y, step.position.y, 1e-5f);
        EXPECT_TRUE(SameAngle(placed.angle, step.angle)) << placed.angle << " vs " << step.angle;
        EXPECT_EQ(side->numberOfTurnsPerformed, step.turnsAfter);
        EXPECT_EQ(table.beyondLimitEvents, step.beyondLimitEvents);
    }
}

}  // namespace

TEST(VerticalTablePlacementCalculatorSO, CentreTileStandsAtTheCentrePointAndDoublesLieAcross) {
    auto world = MakeTestWorld({kTableSidesJson, CalculatorJson(2.2f, 1.0f, 1.5f)});
    auto* calculator = world->Asset<VerticalTablePlacementCalculatorSO>("calculator");
    // The inner parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(calculator->GetLocalPositionForCenterDomino(), (Vec2{0, 1.5f}));
    EXPECT_TRUE(SameAngle(calculator->GetRotationForCenterDomino(MakeTile(*world, 6, 3)).ZDegrees(), 0));
    EXPECT_TRUE(SameAngle(calculator->GetRotationForCenterDomino(MakeTile(*world, 4, 4)).ZDegrees(), 90));
}

// Runs up, right, down, right and up again. The third tile would reach y 3, past 2.2, so from (0,
// 2) it moves 0.75 across and 0.25 further up to (0.75, 2.25). The next would reach x 1.75, past
// 1, and goes down to (1, 1.5). At (1, -1.5) another step down would reach -2.5, so the side turns
// right again, and the tile after that turns up for good.
TEST(VerticalTablePlacementCalculatorSO, FirstSideSnakesFourCornersThenRunsStraight) {
    Table table;
    ExpectSequence(table, table.first,
                   {
                       {6, 1, {0, 1}, 180, 0, 0},
                       {1, 2, {0, 2}, 180, 0, 0},
                       {2, 5, {0.75f, 2.25f}, 90, 1, 0},
                       {5, 0, {1, 1.5f}, 0, 2, 0},
                       {0, 4, {1, 0.5f}, 0, 2, 0},
                       {4, 1, {1, -0.5f}, 0, 2, 0},
                       {1, 3, {1, -1.5f}, 0, 2, 0},
                       {3, 2, {1.75f, -1.75f}, 90, 3, 3},
                       {2, 0, {2, -1}, 180, 4, 0},
                       {0, 1, {2, 0}, 180, 4, 0},
                       // After the last corner nothing turns, whatever the boundaries.
                       {1, 4, {2, 1}, 180, 4, 0},
                       {4, 5, {2, 2}, 180, 4, 0},
                       {5, 6, {2, 3}, 180, 4, 0},
                       {6, 2, {2, 4}, 180, 4, 0},
                   });
}

// The double lands 0.5 + 0.25 below the tile at -1, at -1.75, still within the limit. The next
// tile would reach -2.5, so it turns, to the left on this side, and leaves from the double's end
// at the full distance of 1.
TEST(VerticalTablePlacementCalculatorSO, SecondSideMirrorsTheFirstThroughTheOrigin) {
    Table table;
    ExpectSequence(table, table.second,
                   {
                       {3, 5, {0, -1}, 0, 0, 0},
                       {5, 5, {0, -1.75f}, -90, 0, 0},
                       {5, 1, {-1, -1.75f}, -90, 1, 0},
                   });
    // Each side keeps its own turn count, so corners on one leave the other untouched.
    EXPECT_EQ(table.first->numberOfTurnsPerformed, 0);
}

// The double would stand at 2.75, past 2.2, yet it stays on the upward run and raises one event
// instead of turning. The corner falls to the next tile, which goes to x 1 at the same height; the
// one after would reach x 2, so it turns down from there to (1.25, 2).
TEST(VerticalTablePlacementCalculatorSO, DoubleAtACornerGoesStraightAndTheNextTileTurnsFromItsEnd) {
    Table table;
    ExpectSequence(table, table.first,
                   {
                       {6, 1, {0, 1}, 180, 0, 0},
                       {1, 2, {0, 2}, 180, 0, 0},
                       {2, 2, {0, 2.75f}, 90, 0, 1},
                       // Leaves from the end of the double at distance L, no sideways shift.
                       {2, 4, {1, 2.75f}, 90, 1, 0},
                       // 1 + 1 > H: turns again at once.
                       {4, 5, {1.25f, 2}, 0, 2, 0},
                   });
}

// One tile placed after the centre tile, which stands wherever the case puts
// it and is the previous tile of an empty side.
// A case states what differs from a plain step: a 3-1 placed on the first
// side of a 6-3 centre at the origin, no corner turned, on a table whose
// limits are 2.2 up and down and 1 across.
struct Tile {
    // The order of the halves matters for the angle: on the upward run from a 6-3 centre, 3-1
    // stands at 180 and 5-3 at 0, so that the 3 meets the centre either way.
    int first, second;
};
enum class Side { First, Second };
enum class Move { Place, Preview };  // a preview changes nothing and raises nothing
struct SingleStepExpectation {
    Vec2 at;
    float angle;            // degrees
    int turnsAfter;         // corners the side has turned after the step
    int beyondLimitEvents;  // raised while placing
};
// Omitted members keep the defaults given here. Designated initialisers must follow the order of
// declaration, so moving a member breaks the cases that name it.
struct SingleStepCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    // Selects the run the step starts on. For the first side 0 is up, 1 right, 2 down, 3 right
    // again and 4 the last upward run, where limits no longer count.
    int turnsBefore = 0;
    Tile centre{6, 3};
    // With an empty side the centre is the tile to measure from, so putting it here stands for any
    // point of the snake without playing up to it. Two turns and a centre at (1, -1.5), for
    // example, give the third corner of the full sequence.
    Vec2 centreAt{0, 0};
    Tile next{3, 1};
    Side side = Side::First;
    Move move = Move::Place;
    // The cases that land exactly on a limit use 2.5 and 1.5, which floats hold exactly, so 1.5 +
    // 1 equals 2.5 with no rounding to tip the strict comparison.
    float vertical = 2.2f, horizontal = 1;
    SingleStepExpectation expected;
};

// Cases print as their name in test listings.
void PrintTo(const SingleStepCase& c, std::ostream* os) { *os << c.name; }

class VerticalTablePlacementCalculatorSOSingleStep : public testing::TestWithParam<SingleStepCase> {};

TEST_P(VerticalTablePlacementCalculatorSOSingleStep, PlacesTheTile) {
    const SingleStepCase& c = GetParam();
    Table table(c.vertical, c.horizontal, c.centre.first, c.centre.second, c.centreAt);
    TableSideEnumSO* side = c.side == Side::Second ? table.second : table.first;
    // Set directly, without the corners having been played, so the calculator has to take the run
    // from this count alone.
    side->numberOfTurnsPerformed = c.turnsBefore;
    DominoTileValues* tile = MakeTile(*table.world, c.next.first, c.next.second);
    const bool placing = c.move == Move::Place;

    const Vec2 position = table.calculator->GetLocalPositionForNextTile(table.center, side, tile->isDouble(), placing);
    // Read after the position call in both modes. A placement has counted its corner by now, while
    // a preview has not, which is why a previewed corner expects the new position with the old
    // angle.
    const float angle = table.calculator->GetRotationForTile(tile, table.center, side).ZDegrees();

    EXPECT_NEAR(position.x, c.expected.at.x, 1e-5f);
    EXPECT_NEAR(position.y, c.expected.at.y, 1e-5f);
    EXPECT_TRUE(SameAngle(angle, c.expected.angle)) << angle;
    EXPECT_EQ(side->numberOfTurnsPerformed, c.expected.turnsAfter);
    EXPECT_EQ(table.beyondLimitEvents, c.expected.beyondLimitEvents);
    // Placing raises this event exactly once, whether or not the tile turns, and a preview does
    // not raise it.
    EXPECT_EQ(table.willCalculateEvents, placing ? 1 : 0);
    // The calculator only answers; adding the tile to the side is left to the caller.
    EXPECT_EQ(side->sidePlayedDominoes->ItemsCount(), 0);
}

// Beyond-limit events follow a pattern: three when a plain tile is placed on the second run to the
// right, even well within the limit, one when a double passes a limit on a run that can still
// turn, and none in the other cases. On the second side a centre at y 1.5 counts as -1.5; one step
// gives -0.5, which is y 0.5 on the table.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerticalTablePlacementCalculatorSOSingleStep,
    testing::Values(
        // An empty side: the centre tile is the previous tile.
        SingleStepCase{.name = "PlainAfterPlainCentre",
                       .expected = {.at = {0, 1}, .angle = 180, .turnsAfter = 0, .beyondLimitEvents = 0}},
        SingleStepCase{.name = "PlainAfterDoubleCentre",
                       .centre = {3, 3},
                       .expected = {.at = {0, 0.75f}, .angle = 180, .turnsAfter = 0, .beyondLimitEvents = 0}},
        SingleStepCase{.name = "DoubleAfterPlainCentre",
                       .next = {3, 3},
                       .expected = {.at = {0, 0.75f}, .angle = 90, .turnsAfter = 0, .beyondLimitEvents = 0}},
        SingleStepCase{.name = "NotFacingPlainKeepsItsFirstValueAway",
                       .next = {5, 3},
                       .expected = {.at = {0, 1}, .angle = 0, .turnsAfter = 0, .beyondLimitEvents = 0}},
        // Comparisons are strict.
        SingleStepCase{.name = "ExactlyOnTheVerticalBoundaryGoesStraight",
                       .centreAt = {0, 1.5f},
                       .vertical = 2.5f,
                       .expected = {.at = {0, 2.5f}, .angle = 180, .turnsAfter = 0, .beyondLimitEvents = 0}},
        SingleStepCase{.name = "ExactlyOnTheHorizontalBoundaryGoesStraight",
                       .turnsBefore = 1,
                       .centreAt = {0.5f, 2},
                       .horizontal = 1.5f,
                       .expected = {.at = {1.5f, 2}, .angle = 90, .turnsAfter = 1, .beyondLimitEvents = 0}},
        SingleStepCase{.name = "TurningUpToRightRaisesNone",
                       .centreAt = {0, 2},
                       .expected = {.at = {0.75f, 2.25f}, .angle = 90, .turnsAfter = 1, .beyondLimitEvents = 0}},
        SingleStepCase{.name = "TurningRightToDownRaisesNone",
                       .turnsBefore = 1,
                       .centreAt = {0.75f, 2.25f},
                       .expected = {.at = {1, 1.5f}, .angle = 0, .turnsAfter = 2, .beyondLimitEvents = 0}},
        SingleStepCase{.name = "TurningDownToRightRaisesThree",
                       .turnsBefore = 2,
                       .centreAt = {1, -1.5f},
                       .expected = {.at = {1.75f, -1.75f}, .angle = 90, .turnsAfter = 3, .beyondLimitEvents = 3}},
        SingleStepCase{.name = "WithinTheLimitOnTheSecondRightRunRaisesThree",
                       .turnsBefore = 3,
                       .horizontal = 5,
                       .expected = {.at = {1, 0}, .angle = 90, .turnsAfter = 3, .beyondLimitEvents = 3}},
        SingleStepCase{.name = "TurningRightToUpForGoodRaisesNone",
                       .turnsBefore = 3,
                       .centreAt = {1.75f, -1.75f},
                       .expected = {.at = {2, -1}, .angle = 180, .turnsAfter = 4, .beyondLimitEvents = 0}},
        SingleStepCase{.name = "AfterTheLastCornerNothingTurns",
                       .turnsBefore = 4,
                       .centreAt = {0, 100},
                       .expected = {.at = {0, 101}, .angle = 180, .turnsAfter = 4, .beyondLimitEvents = 0}},
        SingleStepCase{.name = "DoubleAtTheLimitRaisesOneAndGoesStraight",
                       .centreAt = {0, 2},
                       .next = {3, 3},
                       .expected = {.at = {0, 2.75f}, .angle = 90, .turnsAfter = 0, .beyondLimitEvents = 1}},
        SingleStepCase{.name = "DoubleAtTheLimitOnTheSecondRightRunRaisesOne",
                       .turnsBefore = 3,
                       .next = {3, 3},
                       .horizontal = 0.5f,
                       .expected = {.at = {0.75f, 0}, .angle = 0, .turnsAfter = 3, .beyondLimitEvents = 1}},
        // A preview changes nothing and raises nothing; at a corner it shows
        // where the placed tile goes, round the corner (the angle, read
        // before placing, is still the old run's).
        SingleStepCase{.name = "PreviewAtTheFirstCorner",
                       .centreAt = {0, 2},
                       .move = Move::Preview,
                       .expected = {.at = {0.75f, 2.25f}, .angle = 180, .turnsAfter = 0, .beyondLimitEvents = 0}},
        SingleStepCase{.name = "PreviewAtTheSecondCorner",
                       .turnsBefore = 1,
                       .centreAt = {0.75f, 2.25f},
                       .move = Move::Preview,
                       .expected = {.at = {1, 1.5f}, .angle = 90, .turnsAfter = 1, .beyondLimitEvents = 0}},
        SingleStepCase{.name = "PreviewOnTheSecondRightRunRaisesNothing",
                       .turnsBefore = 3,
                       .move = Move::Preview,
                       .horizontal = 5,
                       .expected = {.at = {1, 0}, .angle = 90, .turnsAfter = 3, .beyondLimitEvents = 0}},
        // The second side works on negated positions, so its boundaries are
        // mirrored through the holder's origin.
        SingleStepCase{.name = "SecondSideTurnsAtTheMirroredBoundary",
                       .centreAt = {0, -2},
                       .side = Side::Second,
                       .expected = {.at = {-0.75f, -2.25f}, .angle = -90, .turnsAfter = 1, .beyondLimitEvents = 0}},
        SingleStepCase{.name = "SecondSideFromACentreAboveTheOrigin",
                       .centreAt = {0, 1.5f},
                       .side = Side::Second,
                       .expected = {.at = {0, 0.5f}, .angle = 0, .turnsAfter = 0, .beyondLimitEvents = 0}}),
    [](const testing::TestParamInfo<SingleStepCase>& param) { return std::string(param.param.name); });

// A null centre tile is accepted even when placing: the answer is the centre point, a double still
// lies across at 90, and neither the event nor the turn count moves.
TEST(VerticalTablePlacementCalculatorSO, WithoutACentreTileTheAnswerIsTheCentre) {
    Table table(2.2f, 1.0f, 6, 3, {0, 0});
    DominoTileValues* tile = MakeTile(*table.world, 4, 4);
    const Vec2 position = table.calculator->GetLocalPositionForNextTile(nullptr, table.first, true, true);
    EXPECT_EQ(position, table.calculator->GetLocalPositionForCenterDomino());
    EXPECT_TRUE(SameAngle(table.calculator->GetRotationForTile(tile, nullptr, table.first).ZDegrees(), 90));
    EXPECT_EQ(table.willCalculateEvents, 0);
    EXPECT_EQ(table.first->numberOfTurnsPerformed, 0);
}
