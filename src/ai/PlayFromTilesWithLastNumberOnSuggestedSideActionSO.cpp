#include "ai/PlayFromTilesWithLastNumberOnSuggestedSideActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "ai/TurnDecisionContext.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PlayFromTilesWithLastNumberOnSuggestedSideActionSO::Act(TurnDecisionContext& turn) {
    TableSideEnumSO* end = turn.SuggestedEnd(*playerMemoryAnalizerSO);
    return FirstOnEnd(turn.Numbers(), end, true);
}

void PlayFromTilesWithLastNumberOnSuggestedSideActionSO::Register(engine::TypeRegistry& registry) {
    registry
        .Asset<PlayFromTilesWithLastNumberOnSuggestedSideActionSO>("PlayFromTilesWithLastNumberOnSuggestedSideActionSO")
        .Base<AnalyserStateActionSO>();
}
