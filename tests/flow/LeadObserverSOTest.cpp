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

TEST(LeadObserverSO, LeadQuestionsAgreeWithThePlainRulesForAnyOrderOfSeats) {
    // Seat lists and turn orders a configuration may give: the table's,
    // another order, seats missing from the order or the list, a seat named
    // twice, no order; the current seat may be none. The answers for the seat
    // at turn take short ways, which must agree with the full comparisons.
    const char* lists[] = {"0123", "2031", "02013", "13", ""};
    const char* orders[] = {"0123", "3102", "013", "20213", ""};
    const auto json = [](const std::string& seats, bool records) {
        std::string out;
        for (char c : seats) {
            const std::string n(1, c);
            out +=
                (out.empty() ? "" : ", ") +
                (records ? R"({"playerSeat": "@s)" + n + R"(", "playerHand": "@h)" + n + R"("})" : R"("@s)" + n + '"');
        }
        return "[" + out + "]";
    };
    uint64_t state = 7;
    const auto next = [&state](int n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<uint64_t>(n));
    };
    for (const std::string list : lists) {
        for (const std::string orderSeats : orders) {
            FlowTable t({R"({"format": 1, "assets": [
                {"id": "order", "type": "TurnOrderRecordSO", "FixedArrayOfTurnOrderedSeatsForConsulting": )" +
                         json(orderSeats, false) + R"(},
                {"id": "lead", "type": "LeadObserverSO", "playerSeatItems": )" +
                         json(list, true) + R"(, "turnOrderRecord": "@order"}]})"});
            const auto* lead = t.Get<LeadObserverSO>("lead");
            auto* order = t.Get<TurnOrderRecordSO>("order");
            for (int round = 0; round < 100; ++round) {
                // Zero to two tiles a hand, so that ties are common.
                std::string tiles;
                for (int seat = 0; seat < 4; ++seat) {
                    t.Hand(seat)->RemoveAll();
                    t.Give(seat, std::string("6-6 5-5").substr(0, static_cast<size_t>(next(3)) * 4));
                    tiles += std::to_string(t.Hand(seat)->ItemsCount());
                }
                const int current = next(5);
                order->RecordCurrentTurnPlayer(current == 4 ? nullptr : t.Seat(current));
                for (PlayerSeatEnumSO* seat : {t.Seat(0), t.Seat(1), t.Seat(2), t.Seat(3), (PlayerSeatEnumSO*)nullptr})
                    ASSERT_EQ(lead->IsOnLead(seat), lead->GetPlayerOnLead() == seat)
                        << "list " << list << ", order " << orderSeats << ", current " << current << ", tiles " << tiles
                        << ", seat " << seat;
                // Between two seats: fewer tiles when both are at the table,
                // else the turn order, whichever of the two is at turn.
                const auto listed = [&](int seat) { return list.find(char('0' + seat)) != std::string::npos; };
                for (int a = 0; a < 4; ++a) {
                    for (int b = 0; b < 4; ++b) {
                        const int countA = t.Hand(a)->ItemsCount(), countB = t.Hand(b)->ItemsCount();
                        PlayerSeatEnumSO* const expected = listed(a) && listed(b) && countA != countB
                                                               ? t.Seat(countA < countB ? a : b)
                                                               : order->GetClosestTurnPlayerSeat(t.Seat(a), t.Seat(b));
                        ASSERT_EQ(lead->GetPlayerOnLeadBetween(t.Seat(a), t.Seat(b)), expected)
                            << "list " << list << ", order " << orderSeats << ", current " << current << ", tiles "
                            << tiles << ", seats " << a << " and " << b;
                    }
                }
            }
        }
    }
}
