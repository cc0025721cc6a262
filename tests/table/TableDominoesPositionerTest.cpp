/*
 * Plays tiles through the positioner and checks what a play changes: the open number of each side,
 * the sets of played tiles, and the event that carries the tile with its target place. The
 * positioner updates the game state at once but leaves the tile where it was; the tests stand in
 * for the presentation and move it themselves where a later play should find it in place. The
 * first tile becomes the centre and opens both sides, and later ones extend the side they name.
 * Other tests replace or remove the calculator that supplies the targets, or send a decision
 * without a tile.
 */
#include "table/TableDominoesPositioner.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"
#include "table/DominoTileSpriteAssigner.h"
#include "table/DominoesSpritesContainerSO.h"
#include "table/TableDominoesPlacementCalculatorSO.h"
#include "table/TableFixtures.h"

namespace {

// The holder sits off the origin and scaled, as a table's does.
constexpr const char* kScene = R"({"format": 1,
  "assets": [
    {"id": "face6_3", "type": "Sprite", "picture": "face:6-3"},
    {"id": "sprites", "type": "DominoesSpritesContainerSO", "dominoesSetSprites": [
      {"dominoesNumberSprites": []}, {"dominoesNumberSprites": []}, {"dominoesNumberSprites": []},
      {"dominoesNumberSprites": []}, {"dominoesNumberSprites": []}, {"dominoesNumberSprites": []},
      {"dominoesNumberSprites": [null, null, null, "@face6_3"]}]}
  ],
  "scenes": [{"name": "T", "objects": [
    {"id": "holder", "name": "PlayedTiles", "position": [0.5, 1, 0], "scale": 0.5, "components": [
      {"type": "TableDominoesPositioner", "id": "positioner",
       "dominoPlacementCalculator": "@calculator",
       "tableSides": ["@side0", "@side1"],
       "dominoesPlayedOnTable": "@tableSet"}]}
  ]}]})";

// Loads the sides, the calculator and the scene, and records the reported plays. The world must
// stay the first member: members are initialised in the order they are declared, and the asset
// pointers below are looked up through it.
struct Table {
    std::unique_ptr<engine::World> world = MakeTestWorld({kTableSidesJson, CalculatorJson(), kScene});
    TableDominoesPositioner* positioner = nullptr;
    TableSideEnumSO* side0 = world->Asset<TableSideEnumSO>("side0");
    TableSideEnumSO* side1 = world->Asset<TableSideEnumSO>("side1");
    DominoesRuntimeSetSO* tableSet = world->Asset<DominoesRuntimeSetSO>("tableSet");
    std::vector<DominoTilePlay> plays;

    Table() {
        // The positioner is a component of a scene object, so it can be fetched only after the
        // scene has been loaded, unlike the assets above.
        world->LoadScene("T");
        positioner = world->FindObject("PlayedTiles")->GetComponent<TableDominoesPositioner>();
        // The listener captures this, so a Table must stay at the address where it was built; the
        // tests use it as a local and do not copy or move it.
        positioner->onDominoTilePlayed.AddListener([this](const DominoTilePlay& play) { plays.push_back(play); });
    }
    // A tile as dealt: somewhere in a hand, showing its back.
    DominoTileValues* Tile(int a, int b) {
        DominoTileValues* tile = MakeTile(*world, a, b);
        tile->Owner().SetPosition({2, -4, 0});
        return tile;
    }
    // Sends the decision and returns with the tile still where it was dealt. Call Arrive with the
    // recorded play to put it on the table.
    DominoTileValues* Play(int a, int b, TableSideEnumSO* side) {
        DominoTileValues* tile = Tile(a, b);
        positioner->SetDominoOnSide(TurnPlayDecision(tile, side));
        return tile;
    }
    // Finishes a play's move at once, as the animation would.
    void Arrive(const DominoTilePlay& play) {
        // Targets are in the holder's own space, so the parent is set without keeping the world
        // placement and the values are written as local ones. With the holder at (0.5, 1) and
        // scale 0.5, target (0, 1) ends up at world (0.5, 1.5).
        play.DominoTileTransform()->SetParent(world->FindObject("PlayedTiles"), false);
        play.DominoTileTransform()->SetLocalPosition(play.TargetPosition());
        play.DominoTileTransform()->SetLocalRotation(play.TargetRotation());
    }
};

}  // namespace

// The decision names side1, yet both sides take this tile as their centre: side0 opens with its
// first value 6 and side1 with its second value 3. It joins the table set but neither side's set.
TEST(TableDominoesPositioner, FirstPlayGoesToTheCentreWhateverSideItNames) {
    Table table;
    DominoTileValues* tile = table.Tile(6, 3);
    auto* renderer = tile->Owner().AddComponent<engine::SpriteRenderer>();
    // The container has a face only at list 6, entry 3, so the sprite check passes only if both
    // values are used in that order.
    tile->Owner().AddComponent<DominoTileSpriteAssigner>()->spritesContainer =
        table.world->Asset<DominoesSpritesContainerSO>("sprites");

    table.positioner->SetDominoOnSide(TurnPlayDecision(tile, table.side1));

    EXPECT_EQ(table.positioner->centerInitialDominoPlayed, tile);
    EXPECT_EQ(&table.side0->centerDominoReference->Owner(), &tile->Owner());
    EXPECT_EQ(&table.side1->centerDominoReference->Owner(), &tile->Owner());
    EXPECT_EQ(table.side0->tableSideValue.Value(), 6);
    EXPECT_EQ(table.side1->tableSideValue.Value(), 3);
    EXPECT_EQ(table.tableSet->items, (DominoTileList{tile}));
    EXPECT_EQ(table.side0->sidePlayedDominoes->ItemsCount(), 0);
    EXPECT_EQ(table.side1->sidePlayedDominoes->ItemsCount(), 0);
    EXPECT_EQ(renderer->sprite, table.world->Asset<engine::Sprite>("face6_3"));

    // Still in the hand: moving it is the presentation's part.
    EXPECT_EQ(tile->Owner().Parent(), nullptr);
    EXPECT_EQ(tile->Owner().Position(), (engine::Vec3{2, -4, 0}));

    ASSERT_EQ(table.plays.size(), 1u);
    EXPECT_EQ(table.plays[0].DominoTileTransform(), &tile->Owner());
    EXPECT_EQ(table.plays[0].TargetPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(engine::SameZRotation(table.plays[0].TargetRotation(), engine::Quat::FromZDegrees(0)));
}

TEST(TableDominoesPositioner, SideTilesFollowTheGeometryAndJoinTheirSideAfterward) {
    Table table;
    struct Expected {
        int a, b;
        bool secondSide;
        engine::Vec3 target;
        float angle;
        int openNumber;
    };
    // With L = 1 and W = 0.5, straight tiles step by L: y 1, then 2. Another step would centre at
    // 3, past the vertical boundary of 2.2, so 2/5 turns: x = W/2 + L/2 = 0.75 and y = 2 + L/2 -
    // W/2 = 2.25. The double 5/5 lies crosswise, so it sits L/2 + W/2 = 0.75 beyond the tile at
    // -1, at -1.75.
    const std::vector<Expected> plays = {
        {6, 3, false, {0, 0, 0}, 0, 6},  // centre
        {6, 1, false, {0, 1, 0}, 180, 1},        {3, 5, true, {0, -1, 0}, 0, 5},       {1, 2, false, {0, 2, 0}, 180, 2},
        {2, 5, false, {0.75f, 2.25f, 0}, 90, 5}, {5, 5, true, {0, -1.75f, 0}, -90, 5},
    };
    DominoTileList onTable, onSide0, onSide1;
    for (size_t i = 0; i < plays.size(); ++i) {
        const Expected& e = plays[i];
        SCOPED_TRACE(i);
        TableSideEnumSO* side = e.secondSide ? table.side1 : table.side0;
        DominoTileValues* tile = table.Play(e.a, e.b, side);
        ASSERT_EQ(table.plays.size(), i + 1);
        const DominoTilePlay& play = table.plays.back();
        EXPECT_NEAR(play.TargetPosition().x, e.target.x, 1e-5f);
        EXPECT_NEAR(play.TargetPosition().y, e.target.y, 1e-5f);
        EXPECT_TRUE(engine::SameZRotation(play.TargetRotation(), engine::Quat::FromZDegrees(e.angle)));
        EXPECT_EQ(side->tableSideValue.Value(), e.openNumber);
        onTable.push_back(tile);
        // The centre at index 0 belongs to the table set alone; the sides' sets start with the
        // second play.
        if (i > 0) (e.secondSide ? onSide1 : onSide0).push_back(tile);
        // The tile is moved to its target before the next play, so that play meets a table on
        // which the earlier tiles already lie in place.
        table.Arrive(play);
    }
    EXPECT_EQ(table.tableSet->items, onTable);
    EXPECT_EQ(table.side0->sidePlayedDominoes->items, onSide0);
    EXPECT_EQ(table.side1->sidePlayedDominoes->items, onSide1);
    // The single turn is that of 2/5. The crosswise double on the other side is not part of this
    // count.
    EXPECT_EQ(table.side0->numberOfTurnsPerformed, 1);
}

TEST(TableDominoesPositioner, NewOpenNumberIsTheOtherHalfOfThePlayedTile) {
    struct Case {
        int a, b, expected;
    };
    // On an open 4 (the centre 4/0's first value).
    for (const Case c : {Case{4, 4, 4}, Case{4, 2, 2}, Case{2, 4, 2}, Case{5, 1, 5}}) {
        SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.b));
        // A new table for each case, because only the first play on a table sets the centre and
        // its open 4.
        Table table;
        table.Play(4, 0, table.side0);
        table.Arrive(table.plays.back());
        table.Play(c.a, c.b, table.side0);
        EXPECT_EQ(table.side0->tableSideValue.Value(), c.expected);
        // The other end keeps the centre's second value: a play changes the number of its own side
        // only.
        EXPECT_EQ(table.side1->tableSideValue.Value(), 0);
    }
}

TEST(TableDominoesPositioner, ReplacedCalculatorServesTheNextPlay) {
    auto world = MakeTestWorld({kTableSidesJson, CalculatorJson(), kScene, R"({"format": 1, "assets": [
      {"id": "other", "type": "VerticalTablePlacementCalculatorSO", "dominoTileWidth": 0.5, "dominoTileLenght": 1,
       "tableCenterPoint": [0, -2, 0], "tableVerticalBoundary": 5, "tableHorizontalBoundary": 5,
       "firstTableSide": "@side0", "secondTableSide": "@side1"}]})"});
    world->LoadScene("T");
    auto* positioner = world->FindObject("PlayedTiles")->GetComponent<TableDominoesPositioner>();
    std::vector<DominoTilePlay> plays;
    positioner->onDominoTilePlayed.AddListener([&](const DominoTilePlay& p) { plays.push_back(p); });
    // The scene's calculator has its centre at the origin and this one at y -2, so the target
    // shows which of the two answered.
    positioner->SetCustomPlacementCalculator(world->Asset<TableDominoesPlacementCalculatorSO>("other"));
    // A first play needs no side, so null is accepted here.
    positioner->SetDominoOnSide(TurnPlayDecision(MakeTile(*world, 6, 3), nullptr));
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].TargetPosition(), (engine::Vec3{0, -2, 0}));
}

// A computer-only table has no calculator: the plays change the ends and the
// sets as they do with one, and no tile is moved or given a place.
TEST(TableDominoesPositioner, WithoutACalculatorTilesArePlayedWhereTheyLie) {
    Table table;
    // Null is a valid setting and not an error, which the unchanged error count at the end
    // confirms.
    table.positioner->SetCustomPlacementCalculator(nullptr);
    const int errorsBefore = table.world->GetLog().ErrorCount();
    DominoTileValues* centre = table.Play(6, 3, table.side0);
    // No Arrive call comes between the two plays: the second must work although the centre tile
    // still lies where it was dealt.
    DominoTileValues* next = table.Play(3, 5, table.side1);
    EXPECT_EQ(table.side0->tableSideValue.Value(), 6);
    EXPECT_EQ(table.side1->tableSideValue.Value(), 5);
    EXPECT_EQ(table.tableSet->items, (DominoTileList{centre, next}));
    EXPECT_EQ(table.side1->sidePlayedDominoes->items, (DominoTileList{next}));
    ASSERT_EQ(table.plays.size(), 2u);
    for (const DominoTilePlay& play : table.plays) {
        EXPECT_EQ(play.DominoTileTransform()->Parent(), nullptr);
        // Without a calculator the reported target is the tile's own current position, (2, -4)
        // from Tile, so a listener that moves the tile there changes nothing.
        EXPECT_EQ(play.TargetPosition(), (engine::Vec3{2, -4, 0}));
    }
    EXPECT_EQ(table.side1->numberOfTurnsPerformed, 0);
    EXPECT_EQ(table.world->GetLog().ErrorCount(), errorsBefore);
}

TEST(TableDominoesPositioner, DecisionWithoutATileIsDroppedAndReported) {
    Table table;
    // Errors are counted from here, so messages logged while the table was set up do not matter.
    const int errorsBefore = table.world->GetLog().ErrorCount();
    table.positioner->SetDominoOnSide(TurnPlayDecision(nullptr, table.side0));
    EXPECT_TRUE(table.plays.empty());
    // The dropped decision leaves the centre empty and fires no event; its one trace is a single
    // log entry.
    EXPECT_EQ(table.positioner->centerInitialDominoPlayed, nullptr);
    EXPECT_EQ(table.world->GetLog().ErrorCount(), errorsBefore + 1);
}
