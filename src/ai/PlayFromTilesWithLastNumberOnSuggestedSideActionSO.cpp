#include "ai/PlayFromTilesWithLastNumberOnSuggestedSideActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PlayFromTilesWithLastNumberOnSuggestedSideActionSO::Act(
    DominoesRuntimeSetSO* playerHand, const std::vector<TableSideEnumSO*>& tableSides,
    SeatedPlayerMemorySO* playerData) {
    TableSideEnumSO* end = playerMemoryAnalizerSO->GetSuggestedSideToPlayOnForPlayer(playerData, tableSides);
    return FirstOnEnd(playerData->ReadHand(*playerHand), end, true);
}

void PlayFromTilesWithLastNumberOnSuggestedSideActionSO::Register(engine::TypeRegistry& registry) {
    registry
        .Asset<PlayFromTilesWithLastNumberOnSuggestedSideActionSO>("PlayFromTilesWithLastNumberOnSuggestedSideActionSO")
        .Base<AnalyserStateActionSO>();
}
