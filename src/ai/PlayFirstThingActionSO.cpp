#include "ai/PlayFirstThingActionSO.h"

#include "ai/PlayableTiles.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PlayFirstThingActionSO::Act(DominoesRuntimeSetSO* playerHand,
                                                            const std::vector<TableSideEnumSO*>& tableSides,
                                                            SeatedPlayerMemorySO*) {
    return FirstPlayableTile(*playerHand, tableSides);
}

void PlayFirstThingActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayFirstThingActionSO>("PlayFirstThingActionSO").Base<StateActionSO>();
}
