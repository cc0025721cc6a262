/*
 * Checks what a computer seat remembers about all four players, and how that memory is fed during
 * play. Each seat has an entry with a ranked list of counted numbers and a map of the tiles it may
 * still hold. The owner's hand, plays and passes change these entries, and a play can also reveal
 * a number that its player lacks. TableTurnsPlaysObserver passes plays and passes on to the
 * memories it lists, taking the seat from the turn order and working out which end was not played
 * on. The same memory keeps the current state of the seat's state machine, which has to survive a
 * rebuild of the entries.
 */
#include "ai/SeatedPlayerMemorySO.h"

#include <gtest/gtest.h>

#include "ai/AiFixture.h"
#include "ai/PlayerStateSO.h"
#include "ai/TableTurnsPlaysObserver.h"
#include "model/DominoTileValues.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"

namespace {
// Both helpers take a seat number, not a position in playersMemory, where seat 2 stands at index 1
// and seat 1 at index 2.
std::vector<int> Order(AiTable& t, int s) { return t.Entry(s).prioritiesList.OrderedNumbers(); }
std::vector<int> Passes(AiTable& t, int s) { return t.Entry(s).playedTilesMap.getListOfPassNumbers(); }
}  // namespace

TEST(SeatedPlayerMemorySO, BuildsFourEntriesOwnerPartnerNextFurtherAndKeepsTheState) {
    AiTable t;
    ASSERT_EQ(t.memory->playersMemory.size(), 4u);
    PlayerSeatEnumSO* expected[] = {t.seat[0], t.seat[2], t.seat[1], t.seat[3]};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(t.memory->playersMemory[i].assignedSeatedPlayerIdentifier, expected[i]);

    PlayerStateSO state;
    t.memory->stateMachineCurrentState = &state;
    t.Count(0, {4});
    // Enabling again builds the entries anew, so the counted 4 is lost, while the current state
    // stays.
    t.memory->OnEnable();
    EXPECT_EQ(t.memory->stateMachineCurrentState, &state);
    EXPECT_EQ(t.Entry(0).prioritiesList.getTopNumber(), -246);

    // Partners sit two seats apart, and the lookup works for the opponents' pair as well as for
    // the owner's.
    EXPECT_EQ(t.memory->GetMemoryForPlayerSeatPartner(t.seat[1])->assignedSeatedPlayerIdentifier, t.seat[3]);
    EXPECT_EQ(t.memory->GetMemoryForPlayerSeatPartner(t.seat[2])->assignedSeatedPlayerIdentifier, t.seat[0]);
    // A seat outside the four gives null, so callers that may hold such a seat must check the
    // result.
    PlayerSeatEnumSO stranger;
    EXPECT_EQ(t.memory->GetMemoryForPlayerSeat(&stranger), nullptr);
}

TEST(SeatedPlayerMemorySO, EachSeatFieldsEntryIsTheEntryOfItsSeat) {
    // With four different seats the entries stand in field order; with a
    // seat named twice, the first entry for it.
    AiTable t;
    SeatedPlayerMemorySO& m = *t.memory;
    // The memory is captured by reference, so the second call compares against the changed seat
    // field.
    const auto check = [&m](const char* what) {
        EXPECT_EQ(m.OwnerMemory(), m.GetMemoryForPlayerSeat(m.identifyingPlayerSeat)) << what;
        EXPECT_EQ(m.PartnerMemory(), m.GetMemoryForPlayerSeat(m.partnerPlayerSeat)) << what;
        EXPECT_EQ(m.NextOpponentMemory(), m.GetMemoryForPlayerSeat(m.immediateNextOpponentPlayerSeat)) << what;
        EXPECT_EQ(m.FurtherOpponentMemory(), m.GetMemoryForPlayerSeat(m.furtherOpponentPlayerSeat)) << what;
    };
    check("four seats");
    EXPECT_EQ(m.FurtherOpponentMemory(), &m.playersMemory[3]);
    m.furtherOpponentPlayerSeat = m.partnerPlayerSeat;
    // Changing a seat field does not touch the entries by itself; they are rebuilt from the fields
    // here.
    m.OnEnable();
    check("the partner named twice");
    EXPECT_EQ(m.FurtherOpponentMemory(), &m.playersMemory[1]);
}

TEST(SeatedPlayerMemorySO, OwnHandCountsItsNumbersAndClearsItsTilesForTheOthers) {
    AiTable t;
    t.Hand(0, {{6, 6}, {6, 3}, {3, 1}});
    t.memory->SetPrioritiesForSelfUsingPlayerHand(t.hand[0]);
    // 6-6 adds one to 6, not two. With 6-3 and 3-1 this makes 6 and 3 count 2 each and 1 count 1.
    EXPECT_EQ(Order(t, 0), (std::vector<int>{3, 6, 1}));
    EXPECT_EQ(t.Entry(0).prioritiesList.CountOf(6), 2);
    EXPECT_TRUE(t.Entry(0).playedTilesMap.MayHoldTile(6, 3));
    for (int s : {1, 2, 3}) {
        EXPECT_TRUE(Order(t, s).empty());
        EXPECT_FALSE(t.Entry(s).playedTilesMap.MayHoldTile(6, 6));
        // The tile is 6-3; the map answers the same with the numbers the other way round.
        EXPECT_FALSE(t.Entry(s).playedTilesMap.MayHoldTile(3, 6));
        EXPECT_FALSE(t.Entry(s).playedTilesMap.MayHoldTile(1, 3));
        // The owner holds 6 and 1 on different tiles but not 6-1 itself, so another seat may still
        // have it.
        EXPECT_TRUE(t.Entry(s).playedTilesMap.MayHoldTile(6, 1));
    }
    // Calling it again adds the hand again.
    t.memory->SetPrioritiesForSelfUsingPlayerHand(t.hand[0]);
    EXPECT_EQ(t.Entry(0).prioritiesList.CountOf(6), 4);
}

TEST(SeatedPlayerMemorySO, OpeningTileCountsBothNumbersAndClearsNoMap) {
    struct Case {
        int a, b;
        std::vector<int> order;
    };
    for (const Case& c : {Case{6, 4, {4, 6}}, Case{6, 6, {6}}}) {
        AiTable t;
        DominoTileValues* tile = t.Tile(c.a, c.b);
        t.memory->ProcessTurnPlayForMemory(TurnPlayDecision(tile, t.side[0]), t.seat[1], t.side[1]);
        EXPECT_EQ(Order(t, 1), c.order);
        for (int s = 0; s < 4; ++s) EXPECT_TRUE(t.Entry(s).playedTilesMap.MayHoldTile(c.a, c.b));
    }
}

TEST(SeatedPlayerMemorySO, OpeningTileOfALaterRoundIsRecognisedByTheEmptyLine) {
    AiTable t;
    // The end still names the previous round's centre tile; its wildcard
    // number shows that the line is empty.
    t.side[0]->centerDominoReference = engine::MakeComponentRef(t.Tile(1, 1));
    // If this were taken for a play on an end, 5-2 would be cleared from the maps and only one of
    // its numbers would count.
    t.Ends(-1, -1);
    t.memory->ProcessTurnPlayForMemory(TurnPlayDecision(t.Tile(5, 2), t.side[0]), t.seat[1], t.side[1]);
    EXPECT_EQ(Order(t, 1), (std::vector<int>{2, 5}));
    EXPECT_TRUE(t.Entry(2).playedTilesMap.MayHoldTile(5, 2));
}

TEST(SeatedPlayerMemorySO, SidePlayCountsTheNumberLeftOpenAndInfersMissingSuits) {
    // Seat 1 (partner seat 3) plays on the end showing `played`; the other end
    // shows `other`. Removed: whether seat 1 is then known to lack `other`.
    struct Case {
        const char* name;
        std::vector<int> p, q;
        bool partnerOnLead;
        int a, b, played, other;
        bool removed;
    };
    // Here p and q are the numbers counted for seat 1 and for its partner; {3, 5} ranks 5 first
    // and 3 second. The second and third cases differ only in who is on lead: following the
    // partner's 5 shows that 3 is missing only while the partner is ahead. In the last two the
    // seat has just played on the very number the other end shows, or has played a double, and
    // neither tells what it lacks.
    const Case cases[] = {
        {"own good number played, other not good", {5}, {}, false, 5, 2, 5, 3, true},
        {"both numbers good, seat on team lead", {}, {3, 5}, false, 5, 2, 5, 3, false},
        {"partner's top followed while the partner is on lead", {}, {3, 5}, true, 5, 2, 5, 3, true},
        {"partner's second followed, other end not its top", {4}, {3, 5}, true, 3, 1, 3, 4, true},
        {"partner's second followed, other end is its top", {}, {3, 5}, true, 3, 1, 3, 5, false},
        {"ends showing one number", {5}, {}, false, 5, 2, 5, 5, false},
        {"a double", {5}, {}, false, 5, 5, 5, 3, false},
    };
    for (const Case& c : cases) {
        AiTable t;
        t.turns->currentTurnPlayer = t.seat[1];
        t.HandSize(1, 5);
        // Seat 1 holds 5 tiles, so 4 puts the partner ahead and 6 puts seat 1 ahead.
        t.HandSize(3, c.partnerOnLead ? 4 : 6);
        for (int n : c.p) t.Entry(1).prioritiesList.addToNumber(n);
        for (int n : c.q) t.Entry(3).prioritiesList.addToNumber(n);
        // A centre tile together with real numbers on both ends makes this a play on a running
        // line, not an opening.
        t.side[0]->centerDominoReference = engine::MakeComponentRef(t.Tile(6, 6));
        t.Ends(c.played, c.other);
        DominoTileValues* tile = t.Tile(c.a, c.b);
        // Read before the play because the count need not start at zero: with the double, 5 is
        // already at 1 and goes to 2, while 5-2 on 5 takes 2 from 0 to 1.
        const int countBefore =
            t.Entry(1).prioritiesList.CountOf(tile->ResultingSideNumberForPlayingOnNumber(c.played));

        t.memory->ProcessTurnPlayForMemory(TurnPlayDecision(tile, t.side[0]), t.seat[1], t.side[1]);

        const std::vector<int> passes = Passes(t, 1);
        EXPECT_EQ(!passes.empty() && passes[0] == c.other, c.removed) << c.name;
        EXPECT_EQ(t.Entry(1).prioritiesList.CountOf(tile->ResultingSideNumberForPlayingOnNumber(c.played)),
                  countBefore + 1)
            << c.name;
        // A tile on the table is in no hand, so all four maps lose it, the player's own included.
        for (int s = 0; s < 4; ++s) EXPECT_FALSE(t.Entry(s).playedTilesMap.MayHoldTile(c.a, c.b)) << c.name;
        // What the play reveals is about the player alone, even when it was the partner's number
        // that was followed.
        EXPECT_TRUE(Passes(t, 3).empty()) << c.name;
    }
}

TEST(SeatedPlayerMemorySO, PassClearsBothOpenNumbersForThatSeatOnly) {
    AiTable t;
    t.Ends(2, 5);
    t.memory->ProcessForcedTurnPassForMemory(t.seat[3], t.ends);
    EXPECT_EQ(Passes(t, 3), (std::vector<int>{2, 5}));
    for (int s : {0, 1, 2}) EXPECT_TRUE(Passes(t, s).empty());
}

TEST(SeatedPlayerMemorySO, TransitionKeepsTheStateOnlyForTheRemainMarker) {
    AiTable t;
    PlayerStateSO a, b;
    t.memory->stateMachineCurrentState = &a;
    // The marker is itself a state object, but it must never become the current state.
    t.memory->TransitionToState(t.memory->RemainInStateState());
    EXPECT_EQ(t.memory->stateMachineCurrentState, &a);
    t.memory->TransitionToState(&b);
    EXPECT_EQ(t.memory->stateMachineCurrentState, &b);
}

TEST(TableTurnsPlaysObserver, FeedsTheSeatAtTurnWithTheUnplayedEnd) {
    AiTable t({R"({"format": 1, "scenes": [{"name": "S", "objects": [{"name": "o", "components": [
        {"type": "TableTurnsPlaysObserver", "id": "observer", "playerMemories": ["@memory"],
         "turnRecords": "@turnOrder", "tableSides": ["@side0", "@side1"]}]}]}]})"});
    t.world->LoadScene("S");
    auto* observer = t.world->FindObject("o")->GetComponent<TableTurnsPlaysObserver>();
    for (TableSideEnumSO* side : t.ends) side->centerDominoReference = engine::MakeComponentRef(t.Tile(6, 6));
    t.turns->currentTurnPlayer = t.seat[2];
    // Makes 1 a good number of seat 2; the conclusion drawn from its play below rests on this.
    t.Count(2, {1});

    // Seat 2 plays 1-4 on the end showing 1 (side 1); the unplayed end shows
    // 3, which seat 2 is then known to lack (it played its good number 1).
    t.Ends(3, 1);
    observer->ProcessTurnPlayForPlayerAtTurn(TurnPlayDecision(t.Tile(4, 1), t.side[1]));
    EXPECT_EQ(Passes(t, 2), std::vector<int>{3});
    EXPECT_EQ(t.Entry(2).prioritiesList.CountOf(4), 1);

    // The pass call names no seat, so the turn order must already point at the one that passes.
    t.turns->currentTurnPlayer = t.seat[1];
    t.Ends(6, 2);
    observer->ProcessTurnPassForPlayerAtTurn();
    // The numbers come back in ascending order, although the ends show 6 and then 2.
    EXPECT_EQ(Passes(t, 1), (std::vector<int>{2, 6}));
}

TEST(TableTurnsPlaysObserver, FeedsEveryListedMemoryAndReportsAnEmptyPlace) {
    // The same memory twice: a play counts twice, an empty place is skipped.
    AiTable t({R"({"format": 1, "scenes": [{"name": "S", "objects": [{"name": "o", "components": [
        {"type": "TableTurnsPlaysObserver", "playerMemories": ["@memory", null, "@memory"],
         "turnRecords": "@turnOrder", "tableSides": ["@side0", "@side1"]}]}]}]})"});
    // Turned off before loading, because the expected error is logged while the scene loads.
    t.world->GetLog().SetEcho(false);
    t.world->LoadScene("S");
    ASSERT_EQ(t.world->GetLog().ErrorCount(), 1);
    // Places are counted from 0, so place 1 is the null between the two memories.
    EXPECT_NE(t.world->GetLog().Lines().back().text.find("place 1 of playerMemories"), std::string::npos);
    auto* observer = t.world->FindObject("o")->GetComponent<TableTurnsPlaysObserver>();
    for (TableSideEnumSO* side : t.ends) side->centerDominoReference = engine::MakeComponentRef(t.Tile(6, 6));
    t.turns->currentTurnPlayer = t.seat[2];
    t.Ends(3, 1);
    observer->ProcessTurnPlayForPlayerAtTurn(TurnPlayDecision(t.Tile(4, 1), t.side[1]));
    EXPECT_EQ(t.Entry(2).prioritiesList.CountOf(4), 2);
}

TEST(TableTurnsPlaysObserver, WithoutBothEndsReportsAndTeachesNothing) {
    AiTable t({R"({"format": 1, "scenes": [{"name": "S", "objects": [{"name": "o", "components": [
        {"type": "TableTurnsPlaysObserver", "playerMemories": ["@memory"],
         "turnRecords": "@turnOrder", "tableSides": ["@side0", null]}]}]}]})"});
    t.world->GetLog().SetEcho(false);
    t.world->LoadScene("S");
    // One end missing is reported once, at load; the calls below then leave the memory as it was.
    ASSERT_EQ(t.world->GetLog().ErrorCount(), 1);
    EXPECT_NE(t.world->GetLog().Lines().back().text.find("needs two ends in tableSides"), std::string::npos);
    auto* observer = t.world->FindObject("o")->GetComponent<TableTurnsPlaysObserver>();
    t.side[0]->centerDominoReference = engine::MakeComponentRef(t.Tile(6, 6));
    t.turns->currentTurnPlayer = t.seat[2];
    t.Ends(3, 1);
    // On a complete table this would count 4, the number left open by 4-3 on 3, and clear 4-3 from
    // the maps, and the pass after it would mark 1 and 3 as missing. The checks below look for
    // each of these traces.
    observer->ProcessTurnPlayForPlayerAtTurn(TurnPlayDecision(t.Tile(4, 3), t.side[0]));
    observer->ProcessTurnPassForPlayerAtTurn();
    EXPECT_EQ(t.Entry(2).prioritiesList.CountOf(4), 0);
    EXPECT_TRUE(t.Entry(2).playedTilesMap.MayHoldTile(4, 3));
    EXPECT_TRUE(Passes(t, 2).empty());
}
