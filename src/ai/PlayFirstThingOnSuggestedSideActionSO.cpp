/*
 * Leaves the search to FirstOnAnalysedEnd, steered by two flags.
 */
#include "ai/PlayFirstThingOnSuggestedSideActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/TurnDecisionContext.h"
#include "platform/engine/TypeRegistry.h"

[[gnu::hot]] std::optional<TurnPlayDecision> PlayFirstThingOnSuggestedSideActionSO::Act(TurnDecisionContext& turn) {
    // True selects the suggested end; false asks for tiles that are not unique in the hand.
    return FirstOnAnalysedEnd(turn, *playerMemoryAnalizerSO, true, false);
}

void PlayFirstThingOnSuggestedSideActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayFirstThingOnSuggestedSideActionSO>("PlayFirstThingOnSuggestedSideActionSO")
        .Base<AnalyserStateActionSO>();
}
