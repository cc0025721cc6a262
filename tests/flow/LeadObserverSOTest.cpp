#include "flow/LeadObserverSO.h"

#include <gtest/gtest.h>

#include "flow/FlowFixtures.h"

namespace {

struct Lead : FlowTable {
    LeadObserverSO* lead = Get<LeadObserverSO>("lead");
    Lead()
        : FlowTable({std::string(R"({"format": 1, "assets": [{"id": "lead", "type": "LeadObserverSO",
            "playerSeatItems": )") +
                     kSeatItemsJson + R"(, "turnOrderRecord": "@turnOrder"}]})"}) {}
};

}  // namespace

TEST(LeadObserverSO, FewestTilesLeadsAndTiesGoForwardFromTheCurrentPlayer) {
    Lead t;
    t.Give(0, "6-6 5-5 4-4");
    t.Give(1, "3-3 2-2");
    t.Give(2, "1-1 0-0");
    t.Give(3, "6-5 6-4 6-3 6-2 6-1");
    struct Case {
        int current, expected;
    } cases[] = {{3, 1}, {2, 2}, {1, 1}, {0, 1}};
    for (const Case& c : cases) {
        t.Current(c.current);
        EXPECT_EQ(t.lead->GetPlayerOnLead(), t.Seat(c.expected)) << "current " << c.current;
    }
    // A smaller hand after tied ones leads, whatever the turn.
    Lead u;
    u.Give(0, "6-6 5-5");
    u.Give(1, "3-3 2-2");
    u.Give(2, "1-1");
    u.Give(3, "6-5 6-4");
    for (int current = 0; current < 4; ++current) {
        u.Current(current);
        EXPECT_EQ(u.lead->GetPlayerOnLead(), u.Seat(2)) << "current " << current;
    }
}

TEST(LeadObserverSO, BetweenTwoSeatsFewerTilesThenTurnOrderDecide) {
    Lead t;
    t.Give(0, "6-6 5-5 4-4 3-3");
    t.Give(2, "2-2 1-1 0-0");
    t.Current(3);
    EXPECT_EQ(t.lead->GetPlayerOnLeadBetween(t.Seat(0), t.Seat(2)), t.Seat(2));
    EXPECT_EQ(t.lead->GetPlayerOnLeadBetween(t.Seat(2), t.Seat(0)), t.Seat(2));
    t.Hand(0)->RemoveAtIndex(0);
    // Three tiles each: from seat 3, seat 0 plays first; from seat 1, seat 2.
    EXPECT_EQ(t.lead->GetPlayerOnLeadBetween(t.Seat(2), t.Seat(0)), t.Seat(0));
    t.Current(1);
    EXPECT_EQ(t.lead->GetPlayerOnLeadBetween(t.Seat(0), t.Seat(2)), t.Seat(2));
}
