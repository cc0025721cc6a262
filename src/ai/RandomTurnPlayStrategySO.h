#pragma once

#include "flow/TurnPlayStrategySO.h"

// A plain computer player that keeps no memory, used as a yardstick for the
// configured ones: it plays only legal moves and ends the turn at once.
// A legal move drawn uniformly from the world's generator. Moves are (tile,
// end) pairs; when both ends show the same number the two ends give the same
// position, so only the first is counted.
class RandomTurnPlayStrategySO : public TableSidesTurnPlayStrategySO {
public:
    void handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO* playerMemory,
                        GameEventSO* turnEndEvent) override;

    static void Register(engine::TypeRegistry& registry);
};
