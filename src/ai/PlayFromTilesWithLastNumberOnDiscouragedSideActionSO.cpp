#include "ai/PlayFromTilesWithLastNumberOnDiscouragedSideActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "ai/TurnDecisionContext.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PlayFromTilesWithLastNumberOnDiscouragedSideActionSO::Act(TurnDecisionContext& turn) {
    TableSideEnumSO* end = turn.DiscouragedEnd(*playerMemoryAnalizerSO);
    return FirstOnEnd(turn.Numbers(), end, true);
}

void PlayFromTilesWithLastNumberOnDiscouragedSideActionSO::Register(engine::TypeRegistry& registry) {
    registry
        .Asset<PlayFromTilesWithLastNumberOnDiscouragedSideActionSO>(
            "PlayFromTilesWithLastNumberOnDiscouragedSideActionSO")
        .Base<AnalyserStateActionSO>();
}
