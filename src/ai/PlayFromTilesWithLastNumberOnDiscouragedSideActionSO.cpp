/*
 * Shares the FirstOnAnalysedEnd search with its sibling actions and returns that result unchanged.
 */
#include "ai/PlayFromTilesWithLastNumberOnDiscouragedSideActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/TurnDecisionContext.h"
#include "platform/engine/TypeRegistry.h"

[[gnu::hot]] std::optional<TurnPlayDecision> PlayFromTilesWithLastNumberOnDiscouragedSideActionSO::Act(
    TurnDecisionContext& turn) {
    // False turns the search to the discouraged end; true restricts it to tiles that are the last
    // carrier of a number.
    return FirstOnAnalysedEnd(turn, *playerMemoryAnalizerSO, false, true);
}

void PlayFromTilesWithLastNumberOnDiscouragedSideActionSO::Register(engine::TypeRegistry& registry) {
    registry
        .Asset<PlayFromTilesWithLastNumberOnDiscouragedSideActionSO>(
            "PlayFromTilesWithLastNumberOnDiscouragedSideActionSO")
        .Base<AnalyserStateActionSO>();
}
