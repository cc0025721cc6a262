#pragma once

#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class DominoesRuntimeSetSO;
class PlayerTeamEnumSO;
class ScoreManagerSO;

// Scores a finished round: the pips left in the listed hands go to the
// winning team, then a match victory is announced from the point of view of
// one team (the human player's).
class RoundEndScoreSet : public engine::Component {
public:
    PlayerTeamEnumSO* teamInPerspectiveForEvents = nullptr;
    engine::CallbackList<> onTeamInPerspectiveWonMatch;
    engine::CallbackList<> onTeamInPerspectiveLostMatch;

    // Called once per round end with the round's winning team.
    void AddRoundEndScoreToTeam(PlayerTeamEnumSO* playerTeam);
    // All pips left in the listed hands.
    int RoundPoints() const;

    static void Register(engine::TypeRegistry& registry);

private:
    ScoreManagerSO* scoreManager = nullptr;
    std::vector<DominoesRuntimeSetSO*> dominoesHands;
};
