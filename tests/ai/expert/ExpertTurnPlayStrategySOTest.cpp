// The searching player at real tables: it sees only what its seat may see,
// and a match with it replays from its seed.
#include "ai/expert/ExpertTurnPlayStrategySO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameWorld.h"
#include "game/MatchTable.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameTrace.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"
#include "support/HiddenHands.h"
#include "support/ShippedDocuments.h"

namespace {

// Gives null when the table cannot be built, with the reported setup errors already added as test
// failures, so callers assert on the pointer first. The first player named takes seats 0 and 2,
// which the seat checks in the observers rely on.
std::unique_ptr<MatchTable> Table(const std::string& a, const std::string& b) {
    std::vector<std::string> errors;
    auto table = MatchTable::Create(ShippedLogicOnlyDocuments(), {a, b, true}, errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    if (table) table->World().GetLog().SetEcho(false);
    return table;
}

// Decisions are compared as text, by tile values and end number. No decision and a decision
// without a tile both read "none".
std::string Describe(const std::optional<TurnPlayDecision>& d, const std::vector<TableSideEnumSO*>& sides) {
    if (!d || !d->DominoTile()) return "none";
    return tile_numbers::Values(d->DominoTile()).ToString() + " on end " + (d->TableSide() == sides[0] ? "0" : "1");
}

}  // namespace

// At every turn of the expert's seats, the tiles it cannot see are dealt
// again among the other three hands in a way that agrees with everything
// the table showed (hand sizes, plays, numbers passed on), and the same seat
// is asked again: the move must not change.
TEST(ExpertTurnPlayStrategySO, DecidesTheSameWhateverTheHiddenHandsHold) {
    auto table = Table("expert", "hard");
    ASSERT_TRUE(table);
    engine::World& world = table->World();
    auto* player = world.Asset<ExpertTurnPlayStrategySO>("expert");
    ASSERT_TRUE(player);
    DominoesRuntimeSetSO* hands[4];
    PlayerSeatEnumSO* seats[4];
    for (int i = 0; i < 4; ++i) {
        hands[i] = world.Asset<DominoesRuntimeSetSO>("hand" + std::to_string(i));
        seats[i] = world.Asset<PlayerSeatEnumSO>("seat" + std::to_string(i));
        ASSERT_TRUE(hands[i] && seats[i]);
    }
    const std::vector<TableSideEnumSO*> sides = {world.Asset<TableSideEnumSO>("side0"),
                                                 world.Asset<TableSideEnumSO>("side1")};
    int compared = 0, redealt = 0;
    std::vector<std::string> faults;
    // Has a fixed seed of its own, so the new deals are the same from run to run.
    expert::SearchRandom redeal(99);
    table->Trace().SetObserver([&](const MatchEvent& e) {
        if (e.kind != MatchEvent::Kind::Turn || e.seat % 2 != 0) return;
        const int seat = e.seat;
        expert::RoundObservation observation;
        std::string error;
        if (!player->Observe(seat, *hands[seat], observation, error)) return faults.push_back(error);
        expert::PublicRound known;
        if (!expert::ReplayPublicRound(observation, known)) return faults.push_back("the record does not add up");
        // Asked with the real hands still in place; the answer given after the new deal must match
        // this one.
        const std::optional<TurnPlayDecision> before = player->SuggestTurnPlay(hands[seat], seats[seat]);
        if (!before) return;  // a pass

        std::optional<TurnPlayDecision> after;
        {
            // Another deal of the same hidden tiles that agrees with the table.
            const HiddenHandsRedeal redealing({hands[0], hands[1], hands[2], hands[3]}, seat, known, redeal);
            if (!redealing.Ok()) return faults.push_back("the real hands break the constraints");
            redealt += redealing.Changed();
            after = player->SuggestTurnPlay(hands[seat], seats[seat]);
        }
        ++compared;
        if (Describe(before, sides) != Describe(after, sides))
            faults.push_back("round " + std::to_string(e.round) + " seat " + std::to_string(seat) + ": " +
                             Describe(before, sides) + " became " + Describe(after, sides));
    });
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        MatchRunOptions run;
        run.seed = seed;
        ASSERT_EQ(table->PlayMatch(run).end, MatchOutcome::End::Match);
    }
    // The observer refers to locals of this test, so it is removed before they go out of scope.
    table->Trace().SetObserver(nullptr);
    for (const std::string& f : faults) ADD_FAILURE() << f;
    // Without these floors the test could pass by comparing nothing, or by dealing the same hands
    // again. The second asks for more than one change per comparison on average.
    EXPECT_GT(compared, 300);
    EXPECT_GT(redealt, compared);  // the other hands really changed
    EXPECT_EQ(world.GetLog().ErrorCount(), 0);
}

// Plays seed 42 on two separate tables, the second time after a match with another seed, and
// compares the full text of both traces. State left over from a match, or randomness not drawn
// from the seed, shows up here once it alters a traced line.
TEST(ExpertTurnPlayStrategySO, AMatchWithTheExpertReplaysFromItsSeed) {
    std::vector<std::string> traces;
    for (int run = 0; run < 2; ++run) {
        auto table = Table("expert", "expert");
        ASSERT_TRUE(table);
        // A match played before must leave nothing behind either.
        if (run == 1) {
            MatchRunOptions other;
            other.seed = 3;
            table->PlayMatch(other);
        }
        // Installed after the extra match, so the trace covers the seed 42 match alone.
        auto trace = std::make_shared<GameTrace>();
        trace->KeepLines(true);
        table->World().SetService(trace);
        MatchRunOptions options;
        options.seed = 42;
        ASSERT_EQ(table->PlayMatch(options).end, MatchOutcome::End::Match);
        std::string all;
        for (const std::string& line : trace->Lines()) all += line + "\n";
        traces.push_back(all);
    }
    // Two empty traces would also be equal, so a minimum length is required first.
    EXPECT_GT(traces[0].size(), 1000u);
    EXPECT_EQ(traces[0], traces[1]);
}

TEST(ExpertTurnPlayStrategySO, TheHintSuggestsALegalMoveForTheHumanSeat) {
    auto table = Table("expert", "hard");
    ASSERT_TRUE(table);
    engine::World& world = table->World();
    auto* player = world.Asset<ExpertTurnPlayStrategySO>("expert");
    auto* hand0 = world.Asset<DominoesRuntimeSetSO>("hand0");
    auto* seat0 = world.Asset<PlayerSeatEnumSO>("seat0");
    auto* side0 = world.Asset<TableSideEnumSO>("side0");
    auto* side1 = world.Asset<TableSideEnumSO>("side1");
    int asked = 0;
    table->Trace().SetObserver([&](const MatchEvent& e) {
        if (e.kind != MatchEvent::Kind::Turn || e.seat != 0) return;
        // Worked out from the hand and the two ends, independently of the player: a hint must
        // exist exactly when some tile fits an end.
        const bool canPlay = std::any_of(hand0->items.begin(), hand0->items.end(), [&](const DominoTileValues* t) {
            return tile_numbers::HasValue(t, side0->tableSideValue.Value()) ||
                   tile_numbers::HasValue(t, side1->tableSideValue.Value());
        });
        const std::optional<TurnPlayDecision> hint = player->SuggestTurnPlay(hand0, seat0);
        ++asked;
        // A failed ASSERT here leaves the lambda, not the test: the failure is recorded and the
        // match goes on.
        ASSERT_EQ(hint.has_value(), canPlay);
        if (!hint) return;
        // Compares pointers, so the hint must name a tile object of the hand itself, not an equal
        // one from elsewhere.
        EXPECT_NE(std::find(hand0->items.begin(), hand0->items.end(), hint->DominoTile()), hand0->items.end());
        EXPECT_TRUE(tile_numbers::HasValue(hint->DominoTile(), hint->TableSide()->tableSideValue.Value()));
    });
    MatchRunOptions run;
    run.seed = 7;
    ASSERT_EQ(table->PlayMatch(run).end, MatchOutcome::End::Match);
    table->Trace().SetObserver(nullptr);
    // Turns without a playable tile count too; the floor shows that the observer really ran.
    EXPECT_GT(asked, 20);
}
