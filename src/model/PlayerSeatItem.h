#pragma once

namespace engine {
class TypeRegistry;
}
class PlayerSeatEnumSO;
class DominoesRuntimeSetSO;
class GameEventSO;

// A seat with its hand and the channel that starts its turn.
struct PlayerSeatItem {
    PlayerSeatEnumSO* playerSeat = nullptr;
    DominoesRuntimeSetSO* playerHand = nullptr;
    GameEventSO* playerTurnStartEvent = nullptr;

    static void Register(engine::TypeRegistry& registry);
};
