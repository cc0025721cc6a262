/*
 * Registers a team and its victory event by name, as a record and not as a component.
 */
#include "ui/PlayerTeamWithVictoryEvent.h"

#include "model/PlayerTeamEnumSO.h"
#include "platform/engine/TypeRegistry.h"

void PlayerTeamWithVictoryEvent::Register(engine::TypeRegistry& registry) {
    registry.Record<PlayerTeamWithVictoryEvent>("PlayerTeamWithVictoryEvent")
        .Field("playerTeam", &PlayerTeamWithVictoryEvent::playerTeam)
        .Event("onTeamWonEvent", &PlayerTeamWithVictoryEvent::onTeamWonEvent);
}
