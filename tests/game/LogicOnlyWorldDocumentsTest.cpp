// The arena's logic-only scene must play exactly the matches of the full
// game, and a scene renewed in place every round exactly those of a scene
// built anew.
#include "game/GameWorld.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/MatchTable.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/World.h"

namespace {

// Every event of a match, one line each, with every field the trace carries.
struct PlayedMatch {
    std::vector<std::string> events;
    MatchOutcome outcome;
};

std::string EventLine(const MatchEvent& e) {
    std::ostringstream out;
    out << static_cast<int>(e.kind) << " r" << e.round << " s" << e.seat << " t" << e.tile.ToString() << " e" << e.end
        << " ends" << e.ends[0] << "," << e.ends[1] << " " << e.what << " team" << e.team << " p" << e.points
        << " scores" << e.scores[0] << "," << e.scores[1];
    return out.str();
}

std::vector<PlayedMatch> Play(const std::vector<engine::ConfigDocument>& documents, const MatchSetup& setup,
                              uint64_t firstSeed, int matches, bool renewScenes = true) {
    std::vector<std::string> errors;
    auto table = MatchTable::Create(documents, setup, errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    if (!table) return {};
    table->World().GetLog().SetEcho(false);
    table->World().SetRenewScenesInPlace(renewScenes);
    std::vector<PlayedMatch> played;
    table->Trace().SetObserver([&](const MatchEvent& e) { played.back().events.push_back(EventLine(e)); });
    for (int i = 0; i < matches; ++i) {
        played.emplace_back();
        MatchRunOptions options;
        options.seed = firstSeed + static_cast<uint64_t>(i);
        played.back().outcome = table->PlayMatch(options);
    }
    table->Trace().SetObserver(nullptr);
    return played;
}

struct Pairing {
    const char* teamA;
    const char* teamB;
    uint64_t firstSeed;
};

TEST(LogicOnlyWorldDocuments, PlaysTheSameMatchesEventForEventAsTheFullScene) {
    std::vector<engine::ConfigError> errors;
    const auto full = ReadWorldDocuments(DOMINOES_CONFIG_DIR, errors);
    const auto logic = LogicOnlyWorldDocuments(DOMINOES_CONFIG_DIR, errors);
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    ASSERT_TRUE(errors.empty());
    ASSERT_LT(logic.size(), full.size());

    // Several seeds per pairing, each table playing its matches one after
    // another (so state left over between matches is compared too).
    const Pairing pairings[] = {
        {"hard", "hard", 1}, {"hard", "hard", 9001}, {"normal", "hard", 500}, {"easy", "normal", 77}};
    int rounds = 0;
    for (const Pairing& p : pairings) {
        SCOPED_TRACE(std::string(p.teamA) + " vs " + p.teamB + " from seed " + std::to_string(p.firstSeed));
        const MatchSetup setup{p.teamA, p.teamB, true};
        const auto a = Play(full, setup, p.firstSeed, 10);
        const auto b = Play(logic, setup, p.firstSeed, 10);
        ASSERT_EQ(a.size(), 10u);
        ASSERT_EQ(b.size(), 10u);
        for (size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE("match " + std::to_string(i));
            EXPECT_EQ(a[i].outcome.end, MatchOutcome::End::Match);
            EXPECT_EQ(b[i].outcome.end, MatchOutcome::End::Match);
            EXPECT_EQ(a[i].outcome.tally.winnerTeam, b[i].outcome.tally.winnerTeam);
            EXPECT_EQ(a[i].outcome.tally.rounds, b[i].outcome.tally.rounds);
            EXPECT_EQ(a[i].outcome.tally.plays, b[i].outcome.tally.plays);
            EXPECT_EQ(a[i].outcome.tally.passes, b[i].outcome.tally.passes);
            EXPECT_EQ(a[i].outcome.scores, b[i].outcome.scores);
            EXPECT_EQ(a[i].events, b[i].events);
            rounds += a[i].outcome.tally.rounds;
        }
    }
    EXPECT_GT(rounds, 40 * 2);  // real matches were compared, not empty ones
}

void ExpectSameMatches(const std::vector<PlayedMatch>& a, const std::vector<PlayedMatch>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("match " + std::to_string(i));
        EXPECT_EQ(a[i].outcome.end, MatchOutcome::End::Match);
        EXPECT_EQ(a[i].outcome.end, b[i].outcome.end);
        EXPECT_EQ(a[i].outcome.scores, b[i].outcome.scores);
        EXPECT_EQ(a[i].outcome.frames, b[i].outcome.frames);
        EXPECT_EQ(a[i].events, b[i].events);
    }
}

// Rounds on a scene renewed in place play, event for event and frame for
// frame, the matches of a scene built anew every round, with the whole game
// and with the arena's logic only.
TEST(SceneRenewal, PlaysTheSameMatchesEventForEventAsASceneBuiltAnew) {
    std::vector<engine::ConfigError> errors;
    const auto full = ReadWorldDocuments(DOMINOES_CONFIG_DIR, errors);
    const auto logic = LogicOnlyWorldDocuments(DOMINOES_CONFIG_DIR, errors);
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    ASSERT_TRUE(errors.empty());
    const Pairing pairings[] = {{"hard", "hard", 3}, {"normal", "hard", 4242}, {"random", "easy", 31}};
    for (const Pairing& p : pairings) {
        SCOPED_TRACE(std::string(p.teamA) + " vs " + p.teamB + " from seed " + std::to_string(p.firstSeed));
        const MatchSetup setup{p.teamA, p.teamB, true};
        for (const auto* documents : {&full, &logic}) {
            SCOPED_TRACE(documents == &full ? "whole game" : "logic only");
            ExpectSameMatches(Play(*documents, setup, p.firstSeed, 6, true),
                              Play(*documents, setup, p.firstSeed, 6, false));
        }
    }
}

}  // namespace
