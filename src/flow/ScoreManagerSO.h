#pragma once

#include <vector>

#include "model/ValueReferences.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class PlayerSeatEnumSO;
class PlayerTeamEnumSO;

// Adds points to teams and answers the two score questions: has a team won
// the match, and may it still receive bonus points. The scores themselves
// live in the teams' teamScore references.
class ScoreManagerSO : public engine::DataAsset {
public:
    void AddScoreToTeam(PlayerTeamEnumSO* team, int scoreToAdd);
    // To the first team (array order) that has the seat; none has: nothing.
    void AddScoreToTeam(PlayerSeatEnumSO* player, int scoreToAdd);
    // Reaching the winning score exactly wins.
    bool CheckForMatchVictory(PlayerTeamEnumSO* team) const;
    // Strictly below the bonus limit.
    bool CheckForBonusPointsApplicableToTeam(PlayerTeamEnumSO* playerTeam) const;
    bool CheckForBonusPointsApplicableToTeam(PlayerSeatEnumSO* player) const;

    static void Register(engine::TypeRegistry& registry);

private:
    PlayerTeamEnumSO* TeamOf(const PlayerSeatEnumSO* player) const;

    std::vector<PlayerTeamEnumSO*> playerTeams;
    IntReference matchWinningScore;
    IntReference bonusPointApplicableLimitScore;
};
