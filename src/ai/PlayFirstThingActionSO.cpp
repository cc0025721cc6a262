#include "ai/PlayFirstThingActionSO.h"

#include "ai/PlayableTiles.h"
#include "ai/TurnDecisionContext.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PlayFirstThingActionSO::Act(TurnDecisionContext& turn) {
    return FirstPlayableTile(turn.Hand(), turn.Ends());
}

void PlayFirstThingActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayFirstThingActionSO>("PlayFirstThingActionSO").Base<StateActionSO>();
}
