#pragma once

#include <vector>

#include "flow/TurnPlayStrategySO.h"

class TableSideEnumSO;

// A plain computer strategy: the first tile of the hand that fits the first
// end it fits, ends tried in array order. For tests and as a fallback player.
class FirstPlayableTurnPlayStrategySO : public TurnPlayStrategySO {
public:
    TurnPlayDecisionEvent onTurnPlayDecided;

    void handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatedPlayerMemorySO* playerMemory,
                        GameEventSO* turnEndEvent) override;

    static void Register(engine::TypeRegistry& registry);

protected:
    const TurnPlayDecisionEvent& OnTurnPlayDecided() const override { return onTurnPlayDecided; }

private:
    std::vector<TableSideEnumSO*> tableSides;
};
