#include "ai/PlayFirstThingOnSuggestedSideActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "ai/TurnDecisionContext.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PlayFirstThingOnSuggestedSideActionSO::Act(TurnDecisionContext& turn) {
    TableSideEnumSO* end = turn.SuggestedEnd(*playerMemoryAnalizerSO);
    return FirstOnEnd(turn.Numbers(), end, false);
}

void PlayFirstThingOnSuggestedSideActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayFirstThingOnSuggestedSideActionSO>("PlayFirstThingOnSuggestedSideActionSO")
        .Base<AnalyserStateActionSO>();
}
