#pragma once

#include "platform/engine/CallbackList.h"

namespace engine {
class TypeRegistry;
}
class PlayerTeamEnumSO;

// A team and what to run when it wins a round.
struct PlayerTeamWithVictoryEvent {
    PlayerTeamEnumSO* playerTeam = nullptr;
    engine::CallbackList<> onTeamWonEvent;

    static void Register(engine::TypeRegistry& registry);
};
