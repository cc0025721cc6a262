#pragma once

#include "flow/TurnPlayStrategySO.h"

// Two plain computer players that keep no memory, used as yardsticks for the
// configured ones. Both play only legal moves and end the turn at once.

// A legal move drawn uniformly from the world's generator. Moves are (tile,
// end) pairs; when both ends show the same number the two ends give the same
// position, so only the first is counted.
class RandomTurnPlayStrategySO : public TableSidesTurnPlayStrategySO {
public:
    void handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO* playerMemory,
                        GameEventSO* turnEndEvent) override;

    static void Register(engine::TypeRegistry& registry);
};

// The playable tile with the most pips (the earliest in the hand on equal
// pips), on the first end it fits.
class HeaviestTurnPlayStrategySO : public TableSidesTurnPlayStrategySO {
public:
    void handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO* playerMemory,
                        GameEventSO* turnEndEvent) override;

    static void Register(engine::TypeRegistry& registry);
};
