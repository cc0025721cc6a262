#pragma once

#include "flow/TurnPlayStrategySO.h"

// A plain computer strategy: the first tile of the hand that fits the first
// end it fits, ends tried in array order. For tests and as a fallback player.
class FirstPlayableTurnPlayStrategySO : public TableSidesTurnPlayStrategySO {
public:
    void handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO* playerMemory,
                        GameEventSO* turnEndEvent) override;

    static void Register(engine::TypeRegistry& registry);
};
