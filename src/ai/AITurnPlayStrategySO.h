#pragma once

#include "flow/TurnPlayStrategySO.h"
#include "model/Channels.h"

class AIBrainSO;

// The computer seat's strategy: asks the decision machine and plays at once.
// It never leaves a turn without a move: when the machine makes no play, or
// an illegal one, it logs an error naming the state and plays the hand's first
// playable tile.
class AITurnPlayStrategySO : public TurnPlayStrategySO {
public:
    TurnPlayDecisionEvent onTurnPlayDecided;

    void handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatedPlayerMemorySO* playerMemory,
                        GameEventSO* turnEndEvent) override;

    static void Register(engine::TypeRegistry& registry);

protected:
    const TurnPlayDecisionEvent& OnTurnPlayDecided() const override { return onTurnPlayDecided; }

private:
    void ReportFallback(SeatedPlayerMemorySO* playerMemory, const char* what);

    AIBrainSO* strategyAITurnProcessor = nullptr;
};
