#include "ui/RegisterUiTypes.h"

#include "ui/PlayerTeamWithVictoryEvent.h"
#include "ui/WinningTeamBasedEvents.h"

void RegisterUiTypes(engine::TypeRegistry& registry) {
    PlayerTeamWithVictoryEvent::Register(registry);
    WinningTeamBasedEvents::Register(registry);
}
