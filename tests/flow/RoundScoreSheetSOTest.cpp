// The round's score sheet: each item is what the scores gained since the one before.
#include <gtest/gtest.h>

#include "flow/RoundScoreSheetSO.h"
#include "model/Variables.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* kAssets = R"({"format": 1, "assets": [
  {"id": "aScore", "type": "IntVariableSO", "value": 100},
  {"id": "bScore", "type": "IntVariableSO", "value": 40},
  {"id": "aStart", "type": "IntVariableSO"},
  {"id": "bStart", "type": "IntVariableSO"},
  {"id": "teamA", "type": "PlayerTeamEnumSO", "teamScore": "@aScore"},
  {"id": "teamB", "type": "PlayerTeamEnumSO", "teamScore": "@bScore"},
  {"id": "sheet", "type": "RoundScoreSheetSO", "teams": ["@teamA", "@teamB"],
   "scoresAtRoundStart": ["@aStart", "@bStart"]}]})";

}  // namespace

TEST(RoundScoreSheetSO, ItemisesTheRoundsPipsAndBonusesByTeam) {
    auto world = MakeTestWorld({kAssets});
    auto* sheet = world->Asset<RoundScoreSheetSO>("sheet");
    auto* a = world->Asset<IntVariableSO>("aScore");
    auto* b = world->Asset<IntVariableSO>("bScore");
    sheet->BeginRound();
    EXPECT_EQ(world->Asset<IntVariableSO>("aStart")->value, 100);
    EXPECT_EQ(world->Asset<IntVariableSO>("bStart")->value, 40);
    b->value += 25;  // an opening pass to the other team, during the round
    sheet->RecordBonus("opening_pass");
    a->value += 31;  // the round's pips, then a capicua
    sheet->RecordRoundPoints();
    a->value += 25;
    sheet->RecordBonus("capicua");

    const auto& items = sheet->Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, "opening_pass");
    EXPECT_EQ(items[0].team, 1);
    EXPECT_EQ(items[0].points, 25);
    EXPECT_EQ(items[1].kind, "pips");
    EXPECT_EQ(items[1].team, 0);
    EXPECT_EQ(items[1].points, 31);
    EXPECT_EQ(items[2].points, 25);
    EXPECT_EQ(sheet->TeamTotal(0), 56);
    EXPECT_EQ(sheet->TeamTotal(1), 25);
    EXPECT_EQ(sheet->ScoreAtRoundStart(0), 100);

    // A round with no pips left scores nothing: the item names no team.
    sheet->BeginRound();
    sheet->RecordRoundPoints();
    ASSERT_EQ(sheet->Items().size(), 1u);
    EXPECT_EQ(sheet->Items()[0].team, -1);
}
