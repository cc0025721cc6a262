#pragma once

#include "ai/StateActionSO.h"
#include "model/ValueReferences.h"

// The opening moves of a match and of a round. Each plays only while its
// indicator is true, so the indicator must still be true when the opening
// seat's turn is processed (after its delay).

// The first playable tile on the first end: the double six at a match start.
class PlayFirstTurnOfTheMatchActionSO : public StateActionSO {
public:
    std::optional<TurnPlayDecision> Act(DominoesRuntimeSetSO* playerHand,
                                        const std::vector<TableSideEnumSO*>& tableSides,
                                        SeatedPlayerMemorySO* playerData) override;
    static void Register(engine::TypeRegistry& registry);

private:
    BoolReference FirsTurnOfMatchIndicator;
};

// A double or a tile of the owner's top number, chosen from how many tiles of
// its top and second numbers the dealt hand holds; on the first end.
class PlayFirstTurnOfTheRoundActionSO : public StateActionSO {
public:
    std::optional<TurnPlayDecision> Act(DominoesRuntimeSetSO* playerHand,
                                        const std::vector<TableSideEnumSO*>& tableSides,
                                        SeatedPlayerMemorySO* playerData) override;
    static void Register(engine::TypeRegistry& registry);

private:
    BoolReference FirstTurnOfRoundIndicator;
};
