/*
 * Checks the gate that turn-start events pass through: while the animating flag is set an event is
 * held, otherwise it is raised at once. There is room for one held turn, released by a separate
 * call. Listeners on the four start events append the seat's digit to a string, which shows both
 * which turns began and in what order.
 */
#include "flow/TableTurnsHandlerNextTurnCallHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "flow/FlowFixtures.h"
#include "platform/engine/SceneObject.h"

namespace {

struct Gate : FlowTable {
    TableTurnsHandlerNextTurnCallHandler* gate = nullptr;
    BoolVariableSO* animating = Get<BoolVariableSO>("animating");
    std::string raised;
    Gate()
        : FlowTable({R"({"format": 1, "assets": [{"id": "animating", "type": "BoolVariableSO"}],
            "scenes": [{"name": "T", "objects": [{"name": "Gate", "components": [
              {"type": "TableTurnsHandlerNextTurnCallHandler", "tableIsAnimatingPlay": "@animating"}]}]}]})"}) {
        world->LoadScene("T");
        gate = world->FindObject("Gate")->GetComponent<TableTurnsHandlerNextTurnCallHandler>();
        // The seat is captured by value, since the loop variable is gone by the time an event is
        // raised.
        for (int s = 0; s < 4; ++s) Listen(Start(s), [this, s] { raised += std::to_string(s); });
    }
};

}  // namespace

TEST(TableTurnsHandlerNextTurnCallHandler, HoldsOnlyTheLatestTurnWhileTheTableAnimates) {
    Gate t;
    t.animating->value = true;
    t.gate->processNextTurnStartForGameEvent(t.Start(1));
    t.gate->processNextTurnStartForGameEvent(t.Start(2));
    EXPECT_EQ(t.raised, "");
    t.animating->value = false;
    t.gate->processQueueNextTurnGameEventIfAny();
    // Releasing empties the slot, so the second call adds nothing; otherwise the text would read
    // "22".
    t.gate->processQueueNextTurnGameEventIfAny();
    EXPECT_EQ(t.raised, "2");
}

TEST(TableTurnsHandlerNextTurnCallHandler, RaisesAtOnceWhenIdleAndDropsTheHeldTurn) {
    Gate t;
    t.animating->value = true;
    t.gate->processNextTurnStartForGameEvent(t.Start(1));
    t.animating->value = false;
    t.gate->processNextTurnStartForGameEvent(t.Start(3));
    EXPECT_EQ(t.raised, "3");
    // Seat 1 was still held when seat 3 started directly. Had it not been dropped, this call would
    // begin a stale turn and give "31".
    t.gate->processQueueNextTurnGameEventIfAny();
    EXPECT_EQ(t.raised, "3");
}
