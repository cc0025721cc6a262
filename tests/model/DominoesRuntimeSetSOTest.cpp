/*
 * Pins down how dominoes compare, match table ends, and are counted, searched and removed as a
 * set. TileFactory makes tiles inside an engine world and hands out plain pointers to them; the
 * sets hold those pointers, and the world decides when the tiles die. Results are compared by
 * printed values or by pointer. Two negative numbers have a meaning of their own: -1 is an open
 * end that takes any tile, and -2 takes only the double six.
 */
#include "model/DominoesRuntimeSetSO.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "model/DominoTileValues.h"
#include "model/GameEventListener.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace {

// Tiles made in code, as the tile creator makes them.
class TileFactory {
public:
    DominoTileValues* Make(int first, int second) {
        auto* t = world.CreateObject("tile")->AddComponent<DominoTileValues>();
        t->firstValue = IntReference(first);
        t->secondValue = IntReference(second);
        return t;
    }
    // Tiles go straight into items, past Add, so no change event is raised here. The sets live in
    // a std::list because the returned reference must stay valid when a later call appends
    // another.
    DominoesRuntimeSetSO& Set(std::initializer_list<std::pair<int, int>> tiles) {
        DominoesRuntimeSetSO& s = sets.emplace_back();
        for (auto [a, b] : tiles) s.items.push_back(Make(a, b));
        return s;
    }
    // Declared before sets, so it is destroyed after them and the tiles it still holds outlive the
    // sets pointing to them.
    engine::World world;
    std::list<DominoesRuntimeSetSO> sets;
};

std::vector<std::string> Names(const DominoTileList& list) {
    std::vector<std::string> out;
    for (auto* t : list) out.push_back(t->tileValues().ToString());
    return out;
}

}  // namespace

TEST(DominoValues, NormalisesLargerFirst) {
    EXPECT_EQ(DominoValues(2, 5), DominoValues(5, 2));
    EXPECT_EQ(DominoValues(2, 5).firstValue, 5);
    EXPECT_EQ(DominoValues(2, 5).secondValue, 2);
}

TEST(DominoTileValues, HasValueAndResultingNumber) {
    TileFactory f;
    struct Case {
        int first, second, number;
        bool has;
        int result;
    };
    // On a fit the result is the tile's other number: 5-3 on 3 gives 5. On an open end it is the
    // larger one, so 6-1 on -1 gives 6. A result of -1 means no fit, not an open end. The -7 row
    // shows another negative number taken like -1.
    const Case cases[] = {
        {5, 3, 3, true, 5},    {3, 3, 3, true, 3},    {6, 1, 3, false, -1}, {6, 1, -1, true, 6},  {6, 6, -2, true, 6},
        {6, 5, -2, false, -1}, {5, 5, -2, false, -1}, {4, 2, -7, true, 4},  {6, 6, 7, false, -1},
    };
    for (const Case& c : cases) {
        DominoTileValues* t = f.Make(c.first, c.second);
        EXPECT_EQ(t->hasValue(c.number), c.has) << c.first << "-" << c.second << " on " << c.number;
        EXPECT_EQ(t->ResultingSideNumberForPlayingOnNumber(c.number), c.result)
            << c.first << "-" << c.second << " on " << c.number;
    }
}

TEST(DominoesRuntimeSetSO, PlayableListKeepsNumberOrderAndRepeats) {
    TileFactory f;
    DominoesRuntimeSetSO& hand = f.Set({{6, 3}, {3, 1}, {5, 5}});
    EXPECT_EQ(Names(hand.GetPlayableDominoesForNumbers(3, 5)), (std::vector<std::string>{"6-3", "3-1", "5-5"}));
    // Results are gathered number by number and not filtered, so asking for 3 twice lists 6-3 and
    // 3-1 twice. For 5 then 1, 5-5 comes before 3-1 although it sits later in the set.
    EXPECT_EQ(Names(hand.GetPlayableDominoesForNumbers(3, 3)), (std::vector<std::string>{"6-3", "3-1", "6-3", "3-1"}));
    EXPECT_EQ(Names(hand.GetPlayableDominoesForNumbers(std::vector<int>{5, 1})),
              (std::vector<std::string>{"5-5", "3-1"}));
    TableSideEnumSO side;
    side.tableSideValue = IntReference(1);
    EXPECT_EQ(Names(hand.GetPlayableDominoesForTableSides(&side)), std::vector<std::string>{"3-1"});
}

TEST(DominoesRuntimeSetSO, BestComplementIsThePartnerNumberTheSetHoldsMostOf) {
    TileFactory f;
    // Of the tiles with a 3, 5-3 pairs it with 5 (two tiles carry a 5) and
    // 3-2 with 2 (one tile): 5 wins.
    EXPECT_EQ(f.Set({{5, 3}, {5, 1}, {3, 2}}).GetBestComplementaryNumberForTilesWithNumber(3), 5);
    // A double pairs a number with itself, which is no complement.
    EXPECT_EQ(f.Set({{3, 3}}).GetBestComplementaryNumberForTilesWithNumber(3), 0);
}

TEST(DominoesRuntimeSetSO, ATileIsTheLastOfANumberWhenNoOtherTileCarriesIt) {
    TileFactory f;
    DominoesRuntimeSetSO& hand = f.Set({{4, 4}, {4, 1}});
    EXPECT_FALSE(hand.DominoTileHasLastOfNumberInSet(hand.items[0])) << "4-1 carries a 4 too";
    EXPECT_TRUE(hand.DominoTileHasLastOfNumberInSet(hand.items[1])) << "no other tile carries a 1";
}

TEST(DominoesRuntimeSetSO, TotalScoreCountsEveryPip) {
    TileFactory f;
    EXPECT_EQ(f.Set({{6, 6}, {0, 0}, {5, 2}}).GetCurrentSetTotalScore(), 6 + 6 + 0 + 0 + 5 + 2);
    EXPECT_EQ(DominoesRuntimeSetSO().GetCurrentSetTotalScore(), 0);
}

TEST(DominoesRuntimeSetSO, LooksTilesUpByNumbersInEitherOrder) {
    TileFactory f;
    DominoesRuntimeSetSO& hand = f.Set({{5, 2}, {6, 6}});
    EXPECT_EQ(hand.GetDominoTileFromSetWithValues(2, 5), hand.items[0]);
    EXPECT_EQ(hand.GetDominoDoubleTileFromSetWithValue(6), hand.items[1]);
    EXPECT_EQ(hand.GetDominoDoubleTileFromSetWithValue(5), nullptr) << "5-2 is no double";
    EXPECT_TRUE(hand.SetContainsDoubleForNumber(6));
    EXPECT_FALSE(hand.SetContainsDoubleForNumber(2));
    // -1 is the number of an empty end: every tile can go there.
    EXPECT_EQ(hand.GetAmountOfDominoesInSetWithNumber(-1), 2);
}

TEST(DominoesRuntimeSetSO, RaisesChangeOnlyWhenContentsChange) {
    GameEventSO changed;  // outlives the world, whose teardown unregisters the listener
    int raises = 0;
    TileFactory f;
    auto* listener = f.world.CreateObject("l")->AddComponent<GameEventListener>();
    // Switched off while the event is assigned, so that switching it on again registers it with
    // that event.
    listener->SetEnabled(false);
    listener->gameEvent = &changed;
    listener->callback.AddListener([&] { ++raises; });
    listener->SetEnabled(true);
    DominoesRuntimeSetSO set;
    set.onRuntimeSetChanged = &changed;
    DominoTileValues* t = f.Make(1, 0);
    set.RemoveAll();
    set.Remove(t);
    EXPECT_EQ(raises, 0);
    // An empty list still raises the event once. The two adds of one tile then bring the count to
    // 3 and store it twice, while index 5 is out of range and raises nothing.
    set.Add(std::vector<DominoTileValues*>{});
    EXPECT_EQ(raises, 1);
    set.Add(t);
    set.Add(t);
    set.RemoveAtIndex(5);
    EXPECT_EQ(raises, 3);
    // Removes one of the two copies (raise 4); RemoveAll then clears the other with a single raise
    // (5).
    set.RemoveAtIndex(0);
    EXPECT_EQ(set.ItemsCount(), 1);
    set.RemoveAll();
    EXPECT_EQ(raises, 5);
    set.clearOnEnabled = true;
    // This add is raise 6; OnEnable then empties the set silently.
    set.Add(t);
    set.OnEnable();
    EXPECT_EQ(set.ItemsCount(), 0);
    EXPECT_EQ(raises, 6) << "clearing on enable raises nothing";
}

// A set outlives the round's tiles: one whose object is gone leaves it, so a
// configuration that forgets to clear a hand leaves no dangling tile in it.
TEST(DominoesRuntimeSetSO, ATileWhoseObjectIsDestroyedLeavesTheSet) {
    TileFactory f;
    DominoesRuntimeSetSO& set = f.Set({{6, 6}, {6, 5}, {5, 5}});
    f.world.Destroy(&set.items[1]->Owner());
    EXPECT_EQ(set.items.size(), 3u) << "objects die at the end of the frame";
    f.world.Step(1.0f / 60);
    EXPECT_EQ(Names(set.items), (std::vector<std::string>{"6-6", "5-5"}));
    // Unloading empties the set at once, without the frame that Destroy needs. The world can still
    // make tiles afterwards.
    f.world.UnloadScene();
    EXPECT_TRUE(set.items.empty());
    EXPECT_EQ(set.GetCurrentSetTotalScore(), 0);
    set.Add(f.Make(1, 0));
    EXPECT_EQ(Names(set.items), (std::vector<std::string>{"1-0"}));
}
