#include "ai/PlayFirstThingOnSuggestedSideActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PlayFirstThingOnSuggestedSideActionSO::Act(
    DominoesRuntimeSetSO* playerHand, const std::vector<TableSideEnumSO*>& tableSides,
    SeatedPlayerMemorySO* playerData) {
    TableSideEnumSO* end = playerMemoryAnalizerSO->GetSuggestedSideToPlayOnForPlayer(playerData, tableSides);
    return FirstOnEnd(playerData->ReadHand(*playerHand), end, false);
}

void PlayFirstThingOnSuggestedSideActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayFirstThingOnSuggestedSideActionSO>("PlayFirstThingOnSuggestedSideActionSO")
        .Base<AnalyserStateActionSO>();
}
