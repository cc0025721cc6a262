#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "ui/PlayerTeamWithVictoryEvent.h"

class RoundEndInformationContainerSO;

// Turns the round's winning team into that team's configured event, so a
// list without arguments can reach per-team operations (scoring, screens).
class WinningTeamBasedEvents : public engine::Component {
public:
    // Raises the event of the first entry whose team won; none matches: nothing.
    void FireEventForWinningTeamIfAny();

    static void Register(engine::TypeRegistry& registry);

private:
    RoundEndInformationContainerSO* roundEndInformation = nullptr;
    std::vector<PlayerTeamWithVictoryEvent> playerTeamsWithEvent;
};
