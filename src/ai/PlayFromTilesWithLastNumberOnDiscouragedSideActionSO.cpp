#include "ai/PlayFromTilesWithLastNumberOnDiscouragedSideActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PlayFromTilesWithLastNumberOnDiscouragedSideActionSO::Act(
    DominoesRuntimeSetSO* playerHand, const std::vector<TableSideEnumSO*>& tableSides,
    SeatedPlayerMemorySO* playerData) {
    TableSideEnumSO* end = playerMemoryAnalizerSO->GetDiscouragedSideToPlayOnForPlayer(playerData, tableSides);
    return FirstOnEnd(playerData->ReadHand(*playerHand), end, true);
}

void PlayFromTilesWithLastNumberOnDiscouragedSideActionSO::Register(engine::TypeRegistry& registry) {
    registry
        .Asset<PlayFromTilesWithLastNumberOnDiscouragedSideActionSO>(
            "PlayFromTilesWithLastNumberOnDiscouragedSideActionSO")
        .Base<AnalyserStateActionSO>();
}
