/*
 * Adds the listed hands' totals to the winning team through the score manager, then asks it
 * whether that team has won the match. The hands are summed at the time of the call, so it must
 * come before they are emptied or dealt anew.
 */
#include "flow/RoundEndScoreSet.h"

#include "flow/ScoreManagerSO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/PlayerTeamEnumSO.h"
#include "platform/engine/TypeRegistry.h"

void RoundEndScoreSet::AddRoundEndScoreToTeam(PlayerTeamEnumSO* playerTeam) {
    // A round without a winning team (a seat of no team) scores nothing.
    if (!playerTeam) return;
    scoreManager->AddScoreToTeam(playerTeam, RoundPoints());
    // Asked after the points are added, so this round's score counts towards the victory.
    if (!scoreManager->CheckForMatchVictory(playerTeam)) return;
    // A victory of a team other than the one in perspective is reported as that team's loss.
    if (playerTeam == teamInPerspectiveForEvents)
        onTeamInPerspectiveWonMatch.Invoke();
    else
        onTeamInPerspectiveLostMatch.Invoke();
}

int RoundEndScoreSet::RoundPoints() const {
    int points = 0;
    // The winner's own hand counts too if listed: totals of 0, 7, 12 and 5 give 24 points.
    for (const DominoesRuntimeSetSO* hand : dominoesHands) points += hand->GetCurrentSetTotalScore();
    return points;
}

void RoundEndScoreSet::Register(engine::TypeRegistry& registry) {
    using Self = RoundEndScoreSet;
    registry.Component<Self>("RoundEndScoreSet")
        .Field("scoreManager", &Self::scoreManager)
        .Required()
        .Field("dominoesHands", &Self::dominoesHands)
        .Field("teamInPerspectiveForEvents", &Self::teamInPerspectiveForEvents)
        .Event("onTeamInPerspectiveWonMatch", &Self::onTeamInPerspectiveWonMatch)
        .Event("onTeamInPerspectiveLostMatch", &Self::onTeamInPerspectiveLostMatch)
        .Operation("AddRoundEndScoreToTeam", &Self::AddRoundEndScoreToTeam);
}
