/*
 * Exercises the seat order used to find the next player and the closer of two seats, along with
 * the team and table side objects. A test records the current player first, because both queries
 * count from that seat through the array and wrap at its end. Seats missing from the array are
 * tried as the current player and as candidates. Seats carry no data here and are told apart by
 * their addresses.
 */
#include "model/TurnOrderRecordSO.h"

#include <gtest/gtest.h>

#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/PlayerTeamEnumSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/World.h"

namespace {
struct Table {
    engine::World world;
    PlayerSeatEnumSO s[4];
    TurnOrderRecordSO order;
    Table() {
        // Errors are provoked on purpose; with echo off they are still stored in the log, where
        // the test reads them.
        world.GetLog().SetEcho(false);
        // The record reports its errors to the log of this world, so it needs the world before any
        // query that can fail.
        order.SetWorld(world);
        order.FixedArrayOfTurnOrderedSeatsForConsulting = {&s[0], &s[1], &s[2], &s[3]};
    }
};
}  // namespace

TEST(TurnOrderRecordSO, NextPlayerWrapsAndUnknownCurrentLogsError) {
    Table t;
    t.order.RecordCurrentTurnPlayer(&t.s[3]);
    EXPECT_EQ(t.order.GetNextPlayerOnTurnAfterCurrentTurnPlayer(), &t.s[0]);
    t.order.RecordCurrentTurnPlayer(&t.s[1]);
    EXPECT_EQ(t.order.GetNextPlayerOnTurnAfterCurrentTurnPlayer(), &t.s[2]);
    PlayerSeatEnumSO stranger;
    t.order.RecordCurrentTurnPlayer(&stranger);
    EXPECT_EQ(t.order.GetNextPlayerOnTurnAfterCurrentTurnPlayer(), nullptr);
    // The two successful lookups before this must log nothing, so the failed one accounts for the
    // single line.
    ASSERT_EQ(t.world.GetLog().Lines().size(), 1u);
    EXPECT_EQ(t.world.GetLog().Lines()[0].text,
              "No match found for current turn player on the players list array. (TurnOrderRecordSO");
}

TEST(TurnOrderRecordSO, ClosestTurnPlayerCountsFromCurrent) {
    Table t;
    struct Case {
        int current, first, second, expected;
    };
    // The numbers are indexes into s. With current 2 the turns run 2, 3, 0, 1, so seat 3 is one
    // step away and beats seat 1 at three steps, whichever is passed first. The current seat
    // itself is at distance 0, so {1, 3, 1, 1} gives seat 1.
    const Case cases[] = {{2, 1, 3, 3}, {2, 3, 1, 3}, {1, 1, 3, 1}, {1, 3, 1, 1},
                          {0, 2, 2, 2}, {3, 2, 2, 2}, {3, 0, 2, 0}, {0, 3, 1, 1}};
    for (const Case& c : cases) {
        t.order.RecordCurrentTurnPlayer(&t.s[c.current]);
        EXPECT_EQ(t.order.GetClosestTurnPlayerSeat(&t.s[c.first], &t.s[c.second]), &t.s[c.expected])
            << "current " << c.current << " first " << c.first << " second " << c.second;
    }
    // With an empty order neither seat can be placed, and the first argument comes back.
    t.order.FixedArrayOfTurnOrderedSeatsForConsulting.clear();
    EXPECT_EQ(t.order.GetClosestTurnPlayerSeat(&t.s[1], &t.s[2]), &t.s[1]);
}

TEST(TurnOrderRecordSO, ClosestTurnPlayerWithSeatsOutsideTheOrder) {
    Table t;
    PlayerSeatEnumSO stranger, other;
    // A current seat outside the order counts from the first seat.
    t.order.RecordCurrentTurnPlayer(&stranger);
    EXPECT_EQ(t.order.GetClosestTurnPlayerSeat(&t.s[3], &t.s[1]), &t.s[1]);
    EXPECT_EQ(t.order.GetClosestTurnPlayerSeat(&t.s[0], &t.s[2]), &t.s[0]);
    // A seat outside the order loses to one in it; two outside give the first.
    t.order.RecordCurrentTurnPlayer(&t.s[2]);
    EXPECT_EQ(t.order.GetClosestTurnPlayerSeat(&stranger, &t.s[1]), &t.s[1]);
    EXPECT_EQ(t.order.GetClosestTurnPlayerSeat(&t.s[1], &stranger), &t.s[1]);
    EXPECT_EQ(t.order.GetClosestTurnPlayerSeat(&stranger, &other), &stranger);
}

TEST(PlayerTeamEnumSO, ContainsOnlyItsMembers) {
    PlayerSeatEnumSO a, b, c;
    PlayerTeamEnumSO team;
    team.teamMembers = {&a, &b};
    EXPECT_TRUE(team.TeamMembersContainSeat(&b));
    EXPECT_FALSE(team.TeamMembersContainSeat(&c));
    EXPECT_FALSE(team.TeamMembersContainSeat(nullptr));
}

TEST(TableSideEnumSO, ResetGoesThroughTheSharedVariableAndKeepsTiles) {
    IntVariableSO shared;
    shared.value = 4;
    TableSideEnumSO side;
    // The side value is backed by the shared variable, so the reset to -1 must be visible to other
    // holders of that variable, not just to this side.
    side.tableSideValue = IntReference(&shared);
    side.numberOfTurnsPerformed = 2;
    side.numberOfBeyondLimitsValuesPlacements = 1;
    DominoesRuntimeSetSO played;
    side.sidePlayedDominoes = &played;
    side.ResetValues();
    EXPECT_EQ(shared.value, -1);
    EXPECT_EQ(side.numberOfTurnsPerformed, 0);
    EXPECT_EQ(side.numberOfBeyondLimitsValuesPlacements, 0);
    EXPECT_EQ(side.sidePlayedDominoes, &played);
}

TEST(TurnOrderRecordSO, NextPlayerStaysWithinAShorterOrder) {
    Table t;
    t.order.FixedArrayOfTurnOrderedSeatsForConsulting = {&t.s[0], &t.s[1], &t.s[2]};
    // Seat 2 is followed by seat 0 here: the wrap depends on the array's length of three, not on a
    // fixed four seats.
    const int next[] = {1, 2, 0};
    for (int current = 0; current < 3; ++current) {
        t.order.RecordCurrentTurnPlayer(&t.s[current]);
        EXPECT_EQ(t.order.GetNextPlayerOnTurnAfterCurrentTurnPlayer(), &t.s[next[current]]) << current;
    }
    // With a single seat the step wraps at once, and the seat follows itself.
    t.order.FixedArrayOfTurnOrderedSeatsForConsulting = {&t.s[3]};
    t.order.RecordCurrentTurnPlayer(&t.s[3]);
    EXPECT_EQ(t.order.GetNextPlayerOnTurnAfterCurrentTurnPlayer(), &t.s[3]);
}
