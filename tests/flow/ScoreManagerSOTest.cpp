/*
 * Checks how the pips left in the hands become a team's score and where the limits for winning the
 * match and for earning bonuses lie. A scene component wired to the score manager asset adds the
 * pips and raises won or lost as team A sees it; the second test calls the asset directly, with
 * teams and with seats. Scores live in the table's shared variables, which the tests set
 * beforehand and read back afterwards.
 */
#include "flow/ScoreManagerSO.h"

#include <gtest/gtest.h>

#include <string>

#include "flow/FlowFixtures.h"
#include "flow/RoundEndScoreSet.h"
#include "platform/engine/SceneObject.h"

namespace {

// The match is won from 100 points and bonuses apply below 70. The cases sit right at these
// borders: 78 and 79 before a gain of 21, and 69 against 70.
constexpr const char* kScoring = R"({"format": 1,
  "assets": [{"id": "scores", "type": "ScoreManagerSO", "playerTeams": ["@teamA", "@teamB"],
              "matchWinningScore": 100, "bonusPointApplicableLimitScore": 70}],
  "scenes": [{"name": "T", "objects": [{"name": "Score", "components": [
    {"type": "RoundEndScoreSet", "scoreManager": "@scores", "dominoesHands": ["@h0", "@h1", "@h2", "@h3"],
     "teamInPerspectiveForEvents": "@teamA"}]}]}]})";

struct Scoring : FlowTable {
    ScoreManagerSO* scores = Get<ScoreManagerSO>("scores");
    RoundEndScoreSet* roundScore = nullptr;
    std::string events;
    Scoring() : FlowTable({kScoring}) {
        world->LoadScene("T");
        roundScore = world->FindObject("Score")->GetComponent<RoundEndScoreSet>();
        roundScore->onTeamInPerspectiveWonMatch.AddListener([this] { events += "won;"; });
        roundScore->onTeamInPerspectiveLostMatch.AddListener([this] { events += "lost;"; });
    }
    // The letter completes the asset id, so 'A' finds "teamA".
    PlayerTeamEnumSO* Team(char t) const { return Get<PlayerTeamEnumSO>(std::string("team") + t); }
};

}  // namespace

TEST(RoundEndScoreSet, AddsEveryPipLeftThenAnnouncesTheMatchFromTheHumanTeamsSide) {
    struct Case {
        char team;
        int before;
        const char* events;
    } cases[] = {
        {'A', 90, "won;"},
        {'B', 90, "lost;"},
        {'B', 79, "lost;"},  // exactly the winning score wins
        {'A', 78, ""},
    };
    // The hands hold 12 + 9 = 21 pips. From 79 that makes exactly 100 and the match is won; from
    // 78 it makes 99 and no event is raised.
    for (const Case& c : cases) {
        Scoring t;
        t.Give(1, "6-6");
        t.Give(2, "5-4");  // the winner's side too: every listed hand counts
        t.Score(c.team) = c.before;
        t.roundScore->AddRoundEndScoreToTeam(t.Team(c.team));
        EXPECT_EQ(t.Score(c.team), c.before + 21);
        EXPECT_EQ(t.Score(c.team == 'A' ? 'B' : 'A'), 0);
        EXPECT_EQ(t.events, c.events) << c.team << c.before;
    }
}

TEST(ScoreManagerSO, BonusesOnlyBelowTheLimitAndSeatsScoreForTheirTeam) {
    Scoring t;
    t.Score('A') = 69;
    t.Score('B') = 70;
    EXPECT_TRUE(t.scores->CheckForBonusPointsApplicableToTeam(t.Team('A')));
    EXPECT_FALSE(t.scores->CheckForBonusPointsApplicableToTeam(t.Team('B')));
    EXPECT_TRUE(t.scores->CheckForBonusPointsApplicableToTeam(t.Seat(2)));
    EXPECT_FALSE(t.scores->CheckForBonusPointsApplicableToTeam(t.Seat(3)));
    // Seat 3 scores for team B, so its 5 points take that team from 70 to 75.
    t.scores->AddScoreToTeam(t.Seat(3), 5);
    EXPECT_EQ(t.Score('B'), 75);
    // A seat that belongs to neither team gets no bonus, and points added for it go nowhere: the
    // sum stays 69 + 75 = 144.
    PlayerSeatEnumSO stranger;
    EXPECT_FALSE(t.scores->CheckForBonusPointsApplicableToTeam(&stranger));
    t.scores->AddScoreToTeam(&stranger, 5);
    EXPECT_EQ(t.Score('A') + t.Score('B'), 69 + 75);
    EXPECT_FALSE(t.scores->CheckForMatchVictory(t.Team('B')));
    t.Score('B') = 100;
    EXPECT_TRUE(t.scores->CheckForMatchVictory(t.Team('B')));
}
