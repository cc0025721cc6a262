#pragma once

#include <vector>

#include "model/Channels.h"
#include "platform/engine/DataAsset.h"

class DominoesRuntimeSetSO;
class GameEventSO;
class SeatMemorySO;
class TableSideEnumSO;

// How a seat plays a turn in which a tile fits. Called only then; the turn
// ends once the strategy has announced exactly one decision, taken the tile
// out of the hand and raised the turn-end channel it was given.
class TurnPlayStrategySO : public engine::DataAsset {
public:
    virtual void handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO* playerMemory,
                                GameEventSO* turnEndEvent) = 0;

    static void Register(engine::TypeRegistry& registry);

protected:
    virtual const TurnPlayDecisionEvent& OnTurnPlayDecided() const = 0;
};

// A computer strategy that looks only at the hand and the open ends, and
// announces its decision through its own list.
class TableSidesTurnPlayStrategySO : public TurnPlayStrategySO {
public:
    TurnPlayDecisionEvent onTurnPlayDecided;

    static void Register(engine::TypeRegistry& registry);

protected:
    const TurnPlayDecisionEvent& OnTurnPlayDecided() const override { return onTurnPlayDecided; }

    std::vector<TableSideEnumSO*> tableSides;
};
