#pragma once

#include "platform/engine/CallbackList.h"

namespace engine {
class TypeRegistry;
}
class PlayerSeatEnumSO;

// A seat and what to run when it is involved in a locked game, and whether
// it won or lost the lock.
struct PlayerIdentifierWithEvent {
    PlayerSeatEnumSO* playerSeat = nullptr;
    engine::CallbackList<> playerMatchEvent;
    engine::CallbackList<> onPlayerWinsLock;
    engine::CallbackList<> onPlayerLossesLock;

    static void Register(engine::TypeRegistry& registry);
};
