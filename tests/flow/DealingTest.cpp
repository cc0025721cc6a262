/*
 * Runs tile creation, shuffling and dealing together in a small generated world and checks the
 * order, the share sizes and that no tile is dealt twice. Doc writes the world's document for a
 * number range, a shuffling type and a number of hands. Deal loads the scene and starts the
 * instancer, whose finished event calls the distributor, so one call leaves both the full set and
 * the hands filled. Tests of order use the type that does not shuffle; the others compare tile
 * pointers, which hold whatever the order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "flow/DominoTilesInstancer.h"
#include "flow/DominoesShufflingAlgorithmSO.h"
#include "flow/DominoesToHandDistributor.h"
#include "model/DominoesRuntimeSetSO.h"
#include "support/TestWorld.h"

namespace {

// With zero hands the distributor gets an empty playerHandSets list, which leaves just the created
// set to look at.
std::string Doc(int minimum, int maximum, const char* shuffle, int hands) {
    std::string handAssets, handRefs;
    for (int i = 0; i < hands; ++i) {
        // Each entry starts with a comma because it follows the shuffle asset, while the
        // references below need one only between them.
        handAssets += ",{\"id\": \"h" + std::to_string(i) + "\", \"type\": \"DominoesRuntimeSetSO\"}";
        handRefs += std::string(i ? "," : "") + "\"@h" + std::to_string(i) + "\"";
    }
    return std::string(R"({"format": 1,
      "assets": [{"id": "full", "type": "DominoesRuntimeSetSO"}, {"id": "shuffle", "type": ")") +
           shuffle + "\"}" + handAssets + R"(],
      "templates": [{"id": "tile", "object": {"components": [{"type": "DominoTileValues", "firstValue": 0, "secondValue": 0}]}}],
      "scenes": [{"name": "S", "objects": [{"components": [
        {"type": "DominoTilesInstancer", "id": "maker", "dominoesRuntimeSet": "@full", "minimumValueToInstance": )" +
           std::to_string(minimum) + ", \"maximumValueToInstance\": " + std::to_string(maximum) + R"(,
         "dominoTileObjectTemplate": "@tile", "onDominoTilesFinishedInstantiating": ["#dealer.DistributeTilesToHands"]},
        {"type": "DominoesToHandDistributor", "id": "dealer", "instantiatedDominoes": "@full",
         "dominoesShufflingAlgorithm": "@shuffle", "playerHandSets": [)" +
           handRefs + "]}]}]}]}";
}

std::vector<std::string> Names(const DominoesRuntimeSetSO* set) {
    std::vector<std::string> out;
    for (auto* t : set->items) out.push_back(t->tileValues().ToString());
    return out;
}

void Deal(engine::World& world) {
    world.LoadScene("S");
    // The scene's object has no name in the document and is found as "Object".
    world.FindObject("Object")->GetComponent<DominoTilesInstancer>()->InstantiateDominoTilesIntoRuntime();
}

}  // namespace

TEST(DominoTilesInstancer, CreatesEachPairOnceFromDoubleSixDown) {
    auto world = MakeTestWorld({Doc(0, 6, "NoShuffleTilesShufflingAlgorithmSO", 0)});
    Deal(*world);
    auto names = Names(world->Asset<DominoesRuntimeSetSO>("full"));
    // Seven numbers make 7 * 8 / 2 = 28 pairs. The check stops the test on a mismatch, since the
    // lines below index into the list.
    ASSERT_EQ(names.size(), 28u);
    EXPECT_EQ(names.front(), "6-6");
    EXPECT_EQ(names[1], "6-5");
    // The seven tiles with a six fill places 0 to 6, so the fives start at 7.
    EXPECT_EQ(names[7], "5-5");
    EXPECT_EQ(names.back(), "0-0");
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 28u);

    auto single = MakeTestWorld({Doc(0, 0, "NoShuffleTilesShufflingAlgorithmSO", 0)});
    Deal(*single);
    EXPECT_EQ(Names(single->Asset<DominoesRuntimeSetSO>("full")), std::vector<std::string>{"0-0"});
}

TEST(DominoesToHandDistributor, DealsContiguousSharesInSetOrder) {
    auto world = MakeTestWorld({Doc(0, 6, "NoShuffleTilesShufflingAlgorithmSO", 4)});
    Deal(*world);
    // Each hand takes 28 / 4 = 7 tiles in a row: h0 has places 0 to 6 and h3 has 21 to 27,
    // starting at 3-0.
    EXPECT_EQ(Names(world->Asset<DominoesRuntimeSetSO>("h0")),
              (std::vector<std::string>{"6-6", "6-5", "6-4", "6-3", "6-2", "6-1", "6-0"}));
    EXPECT_EQ(Names(world->Asset<DominoesRuntimeSetSO>("h3")),
              (std::vector<std::string>{"3-0", "2-2", "2-1", "2-0", "1-1", "1-0", "0-0"}));
}

TEST(DominoesToHandDistributor, RandomDealGivesDisjointHandsAndKeepsFullSet) {
    auto world = MakeTestWorld({Doc(0, 6, "RandomTilesShufflingAlgorithmSO", 4)}, 99);
    Deal(*world);
    std::set<DominoTileValues*> seen;
    for (int i = 0; i < 4; ++i) {
        auto* hand = world->Asset<DominoesRuntimeSetSO>("h" + std::to_string(i));
        EXPECT_EQ(hand->ItemsCount(), 7);
        seen.insert(hand->items.begin(), hand->items.end());
    }
    // Four hands of seven can reach 28 different pointers only if no two hands share a tile.
    EXPECT_EQ(seen.size(), 28u);
    EXPECT_EQ(world->Asset<DominoesRuntimeSetSO>("full")->ItemsCount(), 28);
}

TEST(DominoesToHandDistributor, ThreeHandsLeaveTheLastTileUndealt) {
    auto world = MakeTestWorld({Doc(0, 6, "RandomTilesShufflingAlgorithmSO", 3)});
    Deal(*world);
    auto* full = world->Asset<DominoesRuntimeSetSO>("full");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(world->Asset<DominoesRuntimeSetSO>("h" + std::to_string(i))->ItemsCount(), 9);
    // A share is 28 / 3 = 9 tiles, so 27 are dealt and place 27 belongs to no hand.
    DominoTileValues* last = full->items.back();
    for (int i = 0; i < 3; ++i)
        for (auto* t : world->Asset<DominoesRuntimeSetSO>("h" + std::to_string(i))->items) EXPECT_NE(t, last);
}

TEST(RandomTilesShufflingAlgorithmSO, MovesEveryTileOfTheSet) {
    auto world = MakeTestWorld({Doc(0, 6, "NoShuffleTilesShufflingAlgorithmSO", 0)}, 5);
    Deal(*world);
    auto* full = world->Asset<DominoesRuntimeSetSO>("full");
    RandomTilesShufflingAlgorithmSO shuffle;
    // This algorithm is a local object, not an asset of the document, so it has to be given its
    // world by hand.
    shuffle.SetWorld(*world);
    for (int round = 0; round < 20; ++round) {
        // The shuffle reorders the set in place, so the old order must be copied first.
        std::vector<DominoTileValues*> before = full->items;
        shuffle.shuffleDominoesRuntimeSet(full);
        for (size_t i = 0; i < before.size(); ++i)
            ASSERT_NE(full->items[i], before[i]) << "Sattolo keeps no tile in place";
    }
    // With two tiles the only order that moves both is the swap, so the result is certain for any
    // random numbers.
    DominoesRuntimeSetSO two;
    two.items = {full->items[0], full->items[1]};
    auto* a = two.items[0];
    shuffle.shuffleDominoesRuntimeSet(&two);
    EXPECT_EQ(two.items[1], a);
}
