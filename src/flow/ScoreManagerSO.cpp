/*
 * Changes and reads scores through each team's teamScore and keeps no score of its own. The
 * overloads that take a seat first look up its team and then apply the same rule as the team
 * overloads, which use the team pointer directly, so it must not be null.
 */
#include "flow/ScoreManagerSO.h"

#include "model/GameLimits.h"
#include "model/PlayerTeamEnumSO.h"
#include "platform/engine/TypeRegistry.h"

void ScoreManagerSO::AddScoreToTeam(PlayerTeamEnumSO* team, int scoreToAdd) {
    team->teamScore.SetValue(AddToScore(team->teamScore.Value(), scoreToAdd));
}

void ScoreManagerSO::AddScoreToTeam(PlayerSeatEnumSO* player, int scoreToAdd) {
    if (PlayerTeamEnumSO* team = TeamOf(player)) AddScoreToTeam(team, scoreToAdd);
}

bool ScoreManagerSO::CheckForMatchVictory(PlayerTeamEnumSO* team) const {
    return team->teamScore.Value() >= matchWinningScore.Value();
}

bool ScoreManagerSO::CheckForBonusPointsApplicableToTeam(PlayerTeamEnumSO* playerTeam) const {
    return playerTeam->teamScore.Value() < bonusPointApplicableLimitScore.Value();
}

// A seat in no team gets false, the same answer as a team at or over the limit.
bool ScoreManagerSO::CheckForBonusPointsApplicableToTeam(PlayerSeatEnumSO* player) const {
    PlayerTeamEnumSO* team = TeamOf(player);
    return team && CheckForBonusPointsApplicableToTeam(team);
}

PlayerTeamEnumSO* ScoreManagerSO::TeamOf(const PlayerSeatEnumSO* player) const {
    for (PlayerTeamEnumSO* team : playerTeams)
        if (team->TeamMembersContainSeat(player)) return team;
    return nullptr;
}

// The range of the winning score starts at 1 because a team with 0 points would already meet a
// winning score of 0.
void ScoreManagerSO::Register(engine::TypeRegistry& registry) {
    using Self = ScoreManagerSO;
    // The seat forms of the overloads are for code; configuration scores
    // teams through the round-end and bonus components.
    registry.Asset<Self>("ScoreManagerSO")
        .Field("playerTeams", &Self::playerTeams)
        .Field("matchWinningScore", &Self::matchWinningScore, engine::Range{1, kPoints.high})
        .Field("bonusPointApplicableLimitScore", &Self::bonusPointApplicableLimitScore, kPoints);
}
