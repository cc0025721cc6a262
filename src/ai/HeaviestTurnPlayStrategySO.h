#pragma once

#include "flow/TurnPlayStrategySO.h"

// A plain computer player that keeps no memory, used as a yardstick for the
// configured ones: it plays only legal moves and ends the turn at once.
// The playable tile with the most pips (the earliest in the hand on equal
// pips), on the first end it fits.
class HeaviestTurnPlayStrategySO : public TableSidesTurnPlayStrategySO {
public:
    void handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO* playerMemory,
                        GameEventSO* turnEndEvent) override;

    static void Register(engine::TypeRegistry& registry);
};
