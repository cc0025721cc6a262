/*
 * Looks up the round's winning team in a configured list and invokes the event of the matching
 * entry.
 */
#include "ui/WinningTeamBasedEvents.h"

#include "model/PlayerTeamEnumSO.h"
#include "model/RoundEndInformationContainerSO.h"
#include "platform/engine/TypeRegistry.h"

void WinningTeamBasedEvents::FireEventForWinningTeamIfAny() {
    for (const PlayerTeamWithVictoryEvent& entry : playerTeamsWithEvent) {
        if (entry.playerTeam == roundEndInformation->roundWinningTeam) {
            entry.onTeamWonEvent.Invoke();
            // Leaving at the first match keeps a repeated team from firing twice: with entries A,
            // B, A and A the winner, the third entry stays silent.
            return;
        }
    }
}

void WinningTeamBasedEvents::Register(engine::TypeRegistry& registry) {
    using Self = WinningTeamBasedEvents;
    registry.Component<Self>("WinningTeamBasedEvents")
        .Field("roundEndInformation", &Self::roundEndInformation)
        .Required()
        .Field("playerTeamsWithEvent", &Self::playerTeamsWithEvent)
        .Operation("FireEventForWinningTeamIfAny", &Self::FireEventForWinningTeamIfAny);
}
