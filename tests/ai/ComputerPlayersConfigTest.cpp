// The shipped computer players, played through whole matches on the real
// configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/AITurnPlayStrategySO.h"
#include "ai/PlayFirstThingActionSO.h"
#include "ai/PlayerStateSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "game/GameWorld.h"
#include "game/MatchTable.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/World.h"
#include "support/ShippedDocuments.h"

namespace {
// Names that the match table accepts as players; a new shipped player is covered by the match test
// once it is added here.
const char* kPlayers[] = {"easy", "normal", "hard", "expert", "random", "heaviest"};

MatchRunOptions Seed(uint64_t seed, bool untilRound = false) {
    MatchRunOptions options;
    options.seed = seed;
    options.untilRound = untilRound;
    return options;
}

// Seats 0 and 2 play as `a`, seats 1 and 3 as `b`. Each loading error is recorded as a test
// failure, but the function still returns, possibly with null, so callers must assert the result
// before using it. Echo is turned off to keep whole matches out of the test output; the log can
// still be read afterwards.
std::unique_ptr<MatchTable> Table(const std::string& a, const std::string& b) {
    std::vector<std::string> errors;
    auto table = MatchTable::Create(ShippedDocuments(), {a, b, true}, errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    if (table) table->World().GetLog().SetEcho(false);
    return table;
}
}  // namespace

TEST(ComputerPlayersConfig, EveryStateOfEveryConfigurationEndsWithAMoveThatAlwaysDecides) {
    std::vector<engine::ConfigError> errors;
    auto world = CreateGameWorld(DOMINOES_CONFIG_DIR, 1, errors);
    ASSERT_TRUE(world) << (errors.empty() ? "" : errors[0].ToString());
    int states = 0;
    for (const auto& asset : world->Assets()) {
        const auto* state = dynamic_cast<const PlayerStateSO*>(asset.get());
        // States without actions decide nothing themselves, so the rule about the last action does
        // not apply to them.
        if (!state || state->actions.empty()) continue;  // the markers
        ++states;
        // Earlier actions may find no move that meets their conditions. PlayFirstThingActionSO
        // takes the first tile that fits, so with it last a state decides whenever a legal move
        // exists.
        EXPECT_NE(dynamic_cast<const PlayFirstThingActionSO*>(state->actions.back()), nullptr) << state->Id();
        for (const StatesTransition& t : state->transitions)
            EXPECT_TRUE(t.decision && t.trueState && t.falseState) << state->Id();
    }
    // Keeps the test from passing because the loop found no states to look at.
    EXPECT_GE(states, 4);
    for (const char* name : {"easy", "normal", "hard"})
        EXPECT_NE(world->Asset<AITurnPlayStrategySO>(name), nullptr) << name;
}

TEST(ComputerPlayersConfig, EveryPlayerFinishesMatchesWithoutAFallbackOrError) {
    for (const char* name : kPlayers) {
        // One table serves all six seeds, so matches after the first also show whether anything
        // left over from an earlier one causes trouble.
        auto table = Table(name, "hard");
        ASSERT_TRUE(table) << name;
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            const MatchOutcome outcome = table->PlayMatch(Seed(seed));
            EXPECT_EQ(outcome.end, MatchOutcome::End::Match) << name << " seed " << seed;
        }
        // A match can reach its end even though errors were logged on the way, so the count is
        // checked separately, once for all six matches.
        EXPECT_EQ(table->World().GetLog().ErrorCount(), 0)
            << name << ": " << (table->World().GetLog().Lines().empty() ? "" : table->World().GetLog().Lines()[0].text);
    }
}

TEST(ComputerPlayersConfig, AMatchDependsOnlyOnItsSeedNotOnTheMatchesBefore) {
    auto fresh = Table("hard", "normal");
    auto used = Table("hard", "normal");
    ASSERT_TRUE(fresh && used);
    // Seeds 20, 21 and 22 leave the used table with three matches behind it; then both tables play
    // seed 23. Any state or random position carried over could make the results differ.
    for (uint64_t seed = 20; seed < 23; ++seed) used->PlayMatch(Seed(seed));
    const MatchOutcome a = fresh->PlayMatch(Seed(23));
    const MatchOutcome b = used->PlayMatch(Seed(23));
    EXPECT_EQ(a.scores, b.scores);
    // Rounds, plays and passes are compared too, since two different matches may end with equal
    // scores.
    EXPECT_EQ(a.tally.rounds, b.tally.rounds);
    EXPECT_EQ(a.tally.plays, b.tally.plays);
    EXPECT_EQ(a.tally.passes, b.tally.passes);
}

TEST(ComputerPlayersConfig, SeatsSharingAPlayerKeepTheirOwnState) {
    auto table = Table("hard", "easy");
    ASSERT_TRUE(table);
    // The memories get their current states through play, so some play must come before the checks
    // below.
    table->PlayMatch(Seed(5, true));
    engine::World& world = table->World();
    auto* seat0 = world.Asset<SeatedPlayerMemorySO>("seat0Memory");
    auto* seat2 = world.Asset<SeatedPlayerMemorySO>("seat2Memory");
    auto* hard = world.Asset<AITurnPlayStrategySO>("hard");
    auto* easy = world.Asset<AITurnPlayStrategySO>("easy");
    ASSERT_TRUE(seat0 && seat2 && hard && easy);
    // Partners on one player: each memory holds a state of that player.
    EXPECT_TRUE(hard->OwnsState(seat0->stateMachineCurrentState));
    EXPECT_TRUE(hard->OwnsState(seat2->stateMachineCurrentState));
    EXPECT_TRUE(easy->OwnsState(world.Asset<SeatedPlayerMemorySO>("seat1Memory")->stateMachineCurrentState));
    // The opposite check: without it, an OwnsState that accepted every state would pass.
    EXPECT_FALSE(hard->OwnsState(world.Asset<SeatedPlayerMemorySO>("seat1Memory")->stateMachineCurrentState));
}
