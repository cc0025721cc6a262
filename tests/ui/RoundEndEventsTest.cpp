// The outcome events of a round end: per team, per seat in a lock, and the
// picture filter.
#include <gtest/gtest.h>

#include "model/PlayerSeatEnumSO.h"
#include "model/PlayerTeamEnumSO.h"
#include "model/RoundEndInformationContainerSO.h"
#include "model/TurnOrderRecordSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UIImage.h"
#include "ui/LockedGameTurnPlayerAndNextPlayerBasedEvents.h"
#include "ui/UIImageNullImageSourceEventFilter.h"
#include "ui/UiFixtures.h"
#include "ui/WinningTeamBasedEvents.h"

namespace {
// Builds the JSON for one seat, in which every event notes a text of its own. Entry("s0") can
// leave "s0 involved", "s0 wins" and "s0 loses" in the notes, so a test reads from them which
// event ran, for which seat and in which order.
std::string Entry(const std::string& seat) {
    return R"({"playerSeat": "@)" + seat + R"(", "playerMatchEvent": [{"call": "@log.Note", "arg": ")" + seat +
           R"( involved"}], "onPlayerWinsLock": [{"call": "@log.Note", "arg": ")" + seat +
           R"( wins"}], "onPlayerLossesLock": [{"call": "@log.Note", "arg": ")" + seat + R"( loses"}]})";
}

// teamA is listed twice on purpose: if the search went on after its first match, "A again" would
// appear in the notes. The text becomes valid JSON only once SEATS has been replaced.
constexpr const char* kEventsScene = R"({"format": 1, "scenes": [{"name": "S", "objects": [{"name": "E", "components": [
  {"type": "WinningTeamBasedEvents", "roundEndInformation": "@roundEnd", "playerTeamsWithEvent": [
    {"playerTeam": "@teamA", "onTeamWonEvent": [{"call": "@log.Note", "arg": "A won"}]},
    {"playerTeam": "@teamB", "onTeamWonEvent": [{"call": "@log.Note", "arg": "B won"}]},
    {"playerTeam": "@teamA", "onTeamWonEvent": [{"call": "@log.Note", "arg": "A again"}]}]},
  {"type": "LockedGameTurnPlayerAndNextPlayerBasedEvents", "roundEndInformation": "@roundEnd",
   "turnOrderRecord": "@turns", "playerIdentifiers": [SEATS]}
]}]}]})";

std::unique_ptr<engine::World> EventsWorld() {
    std::string scene = kEventsScene;
    // The 5 is the length of SEATS and must change with that word. If the word is not found,
    // replace throws std::out_of_range. The entries go in as s0 to s3, and the order of notes
    // expected in the lock test rests on this.
    scene.replace(scene.find("SEATS"), 5, Entry("s0") + ", " + Entry("s1") + ", " + Entry("s2") + ", " + Entry("s3"));
    auto world = MakeUiTestWorld({kSeatsJson, scene});
    world->LoadScene("S");
    return world;
}
}  // namespace

TEST(WinningTeamBasedEvents, RaisesOnlyTheFirstEntryOfTheWinningTeam) {
    struct Case {
        const char* winner;
        std::vector<std::string> notes;
    };
    // A null winner stands for a round without a winning team, for which no entry may fire.
    const Case cases[] = {{"teamA", {"A won"}}, {"teamB", {"B won"}}, {nullptr, {}}};
    for (const Case& c : cases) {
        // A new world for each case starts with no notes, so the comparison sees what this case
        // raised and nothing older.
        auto world = EventsWorld();
        world->Asset<RoundEndInformationContainerSO>("roundEnd")->roundWinningTeam =
            c.winner ? world->Asset<PlayerTeamEnumSO>(c.winner) : nullptr;
        world->FindObject("E")->GetComponent<WinningTeamBasedEvents>()->FireEventForWinningTeamIfAny();
        EXPECT_EQ(Notes(*world), c.notes) << (c.winner ? c.winner : "none");
    }
}

// The seats in a lock are the current one and the one after it; the other two must stay silent.
// The recorded winner then decides which of the pair gets the win event and which the loss event.
TEST(LockedGameTurnPlayerAndNextPlayerBasedEvents, MarksTheTwoSeatsOfTheLockInEntryOrder) {
    struct Case {
        const char* current;
        const char* winner;
        std::vector<std::string> notes;
    };
    // In the first row s1 is current, so s2 is next. Walking the entries from s0, s1 matches first
    // and is noted as involved, then as losing because the winner is s2; s2 follows as involved
    // and winning. For each seat the involvement comes before the outcome.
    const Case cases[] = {
        // The seat after the current one holds fewer pips and wins.
        {"s1", "s2", {"s1 involved", "s1 loses", "s2 involved", "s2 wins"}},
        {"s1", "s1", {"s1 involved", "s1 wins", "s2 involved", "s2 loses"}},
        // Wrapping round: s3 then s0, raised in entry order (s0 first).
        {"s3", "s0", {"s0 involved", "s0 wins", "s3 involved", "s3 loses"}},
    };
    for (const Case& c : cases) {
        auto world = EventsWorld();
        // Only the current seat is set here. The component has to find the following seat through
        // the turn order record, including the step from s3 back to s0.
        world->Asset<TurnOrderRecordSO>("turns")->currentTurnPlayer = world->Asset<PlayerSeatEnumSO>(c.current);
        world->Asset<RoundEndInformationContainerSO>("roundEnd")->roundWinnerPlayerSeat =
            world->Asset<PlayerSeatEnumSO>(c.winner);
        world->FindObject("E")
            ->GetComponent<LockedGameTurnPlayerAndNextPlayerBasedEvents>()
            ->FireEventsForPlayersInvolvedInLock();
        EXPECT_EQ(Notes(*world), c.notes) << c.current << " " << c.winner;
    }
}

TEST(UIImageNullImageSourceEventFilter, RaisesTheChosenEventOnlyForAnImageWithAPicture) {
    auto world = MakeUiTestWorld({R"({"format": 1,
      "assets": [{"id": "pic", "type": "Sprite", "picture": "face:1-0"}],
      "scenes": [{"name": "S", "objects": [{"name": "F", "components": [
        {"type": "UIImage", "id": "image"},
        {"type": "UIImageNullImageSourceEventFilter", "targetImage": "#image", "onFireEvents": [
          [{"call": "@log.Note", "arg": "first"}], [{"call": "@log.Note", "arg": "second"}]]}]}]}]})"});
    world->LoadScene("S");
    auto* filter = world->FindObject("F")->GetComponent<UIImageNullImageSourceEventFilter>();
    // The image has no sprite yet, so nothing may fire. Index 7 lies outside the two events but
    // must not count as an error either: the picture is checked before the index.
    for (int index : {0, 1, 7}) filter->FireEventIfSourceIsNotNull(index);
    EXPECT_TRUE(Notes(*world).empty());
    EXPECT_EQ(world->GetLog().ErrorCount(), 0);

    // The sprite is assigned after the scene has loaded, so the filter has to look at the image at
    // each call and not remember what it held at load.
    world->FindObject("F")->GetComponent<engine::UIImage>()->sprite = world->Asset<engine::Sprite>("pic");
    filter->FireEventIfSourceIsNotNull(1);
    filter->FireEventIfSourceIsNotNull(0);
    // Calling with 1 and then 0 gives "second" before "first", which shows that the index picks
    // one event and that the list isn't simply run through.
    EXPECT_EQ(Notes(*world), (std::vector<std::string>{"second", "first"}));
    // An index outside the list is reported, not followed.
    filter->FireEventIfSourceIsNotNull(2);
    filter->FireEventIfSourceIsNotNull(-1);
    // Still the two notes from the valid calls. Index 2 is one past the end and -1 lies before the
    // start; each adds one error to the log.
    EXPECT_EQ(Notes(*world).size(), 2u);
    EXPECT_EQ(world->GetLog().ErrorCount(), 2);
}
