/*
 * Runs the shared FirstOnAnalysedEnd search with both flags set and returns its result as the
 * decision.
 */
#include "ai/PlayFromTilesWithLastNumberOnSuggestedSideActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/TurnDecisionContext.h"
#include "platform/engine/TypeRegistry.h"

[[gnu::hot]] std::optional<TurnPlayDecision> PlayFromTilesWithLastNumberOnSuggestedSideActionSO::Act(
    TurnDecisionContext& turn) {
    // The first true selects the suggested end, the second admits only unique tiles.
    return FirstOnAnalysedEnd(turn, *playerMemoryAnalizerSO, true, true);
}

void PlayFromTilesWithLastNumberOnSuggestedSideActionSO::Register(engine::TypeRegistry& registry) {
    registry
        .Asset<PlayFromTilesWithLastNumberOnSuggestedSideActionSO>("PlayFromTilesWithLastNumberOnSuggestedSideActionSO")
        .Base<AnalyserStateActionSO>();
}
