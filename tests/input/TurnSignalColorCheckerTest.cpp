/*
 * Checks that CheckForPlayableTurn raises one of two events, depending on whether a tile in the
 * hand fits an end of the turn processor. The scene wires both events to one variable, with 1 for
 * playable and 2 for not, so its value tells which one fired.
 */
#include "input/TurnSignalColorChecker.h"

#include <gtest/gtest.h>

#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "model/Variables.h"
#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"
#include "table/TableFixtures.h"

namespace {
// The sides referred to here are defined in kTableSidesJson, so the two texts are loaded together.
constexpr const char* kCheckerJson = R"({"format": 1,
  "assets": [
    {"id": "hand", "type": "DominoesRuntimeSetSO"},
    {"id": "processor", "type": "PlayerTurnPlayProcessorSO", "tableSides": ["@side0", "@side1"]},
    {"id": "signal", "type": "IntVariableSO"}
  ],
  "scenes": [{"name": "S", "objects": [{"name": "Seat", "components": [
    {"type": "TurnSignalColorChecker", "playerHand": "@hand", "turnPlayProcessor": "@processor",
     "onTurnIsPlayable": [{"call": "@signal.SetValue", "arg": 1}],
     "onTurnIsNotPlayable": [{"call": "@signal.SetValue", "arg": 2}]}
  ]}]}]
})";
}  // namespace

TEST(TurnSignalColorChecker, TellsWhetherTheHandFitsOneOfTheProcessorsEnds) {
    struct Case {
        int side0, side1;
        int expected;  // 1 playable, 2 not
    };
    // The hand is 5-3 and 4-2. Ends 3/0 are met by 5-3 and 0/4 by 4-2, one fitting end being
    // enough; 0/1 and 6/6 meet nothing, and -2 asks for the double six, which is not held.
    const Case cases[] = {{-1, -1, 1}, {3, 0, 1}, {0, 4, 1}, {0, 1, 2}, {-2, -2, 2}, {6, 6, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side0 << "/" << c.side1);
        auto world = MakeTestWorld({kTableSidesJson, kCheckerJson});
        world->LoadScene("S");
        auto* hand = world->Asset<DominoesRuntimeSetSO>("hand");
        hand->Add(MakeTile(*world, 5, 3));
        hand->Add(MakeTile(*world, 4, 2));
        world->Asset<TableSideEnumSO>("side0")->tableSideValue.SetValue(c.side0);
        world->Asset<TableSideEnumSO>("side1")->tableSideValue.SetValue(c.side1);
        world->FindObject("Seat")->GetComponent<TurnSignalColorChecker>()->CheckForPlayableTurn();
        EXPECT_EQ(world->Asset<IntVariableSO>("signal")->value, c.expected);
    }
}
