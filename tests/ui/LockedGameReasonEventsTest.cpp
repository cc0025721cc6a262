// Why a locked round's winner won: fewer pips, or the tie the locking seat keeps.
#include <gtest/gtest.h>

#include "flow/FlowFixtures.h"
#include "model/RoundEndInformationContainerSO.h"
#include "platform/engine/SceneObject.h"
#include "ui/LockedGameReasonEvents.h"

// Each case runs on a fresh table, so tiles and listeners of one case can't reach the next. The
// winner is written straight into the round end record rather than worked out from the hands,
// which keeps the test to the reason alone.
TEST(LockedGameReasonEvents, NamesFewerPipsOrTheKeptTie) {
    struct Case {
        const char* name;
        const char* lockerTiles;
        const char* nextTiles;
        int winner;  // seat 1 locked, seat 2 is next
        const char* reason;
    };
    // In pips: 1-0 counts 1 against 12 for 6-6, so the lower hand wins from either seat. 3-2 and
    // 4-1 both count 5, and the locking seat 1 keeps the round.
    for (const Case& c : {Case{"locker fewer", "1-0", "6-6", 1, "fewer"}, Case{"next fewer", "6-6", "1-0", 2, "fewer"},
                          Case{"tie", "3-2", "4-1", 1, "tie"}}) {
        SCOPED_TRACE(c.name);
        FlowTable t({R"({"format": 1, "scenes": [{"name": "S", "objects": [{"name": "Reason", "components": [
          {"type": "LockedGameReasonEvents", "roundEndInformation": "@roundEnd", "turnOrderRecord": "@turnOrder"}]}]}]})"});
        t.world->LoadScene("S");
        t.Give(1, c.lockerTiles);
        t.Give(2, c.nextTiles);
        t.Current(1);
        t.Get<RoundEndInformationContainerSO>("roundEnd")->roundWinnerPlayerSeat = t.Seat(c.winner);
        auto* reason = t.world->FindObject("Reason")->GetComponent<LockedGameReasonEvents>();
        // Both listeners write to one string, so the comparison also fails if the other event
        // fires too or the right one fires twice.
        std::string raised;
        reason->onWinnerHadFewerPips.AddListener([&] { raised += "fewer"; });
        reason->onTieKeptByLockingSeat.AddListener([&] { raised += "tie"; });
        reason->FireEventForLockReason();
        EXPECT_EQ(raised, c.reason);
    }
}
