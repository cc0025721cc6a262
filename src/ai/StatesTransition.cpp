/*
 * Registers the transition as a record rather than an asset, with its question and both target
 * states as fields.
 */
#include "ai/StatesTransition.h"

#include "ai/PlayerStateSO.h"
#include "ai/StateDecisionSO.h"
#include "platform/engine/TypeRegistry.h"

void StatesTransition::Register(engine::TypeRegistry& registry) {
    registry.Record<StatesTransition>("StatesTransition")
        .Field("decision", &StatesTransition::decision)
        .Field("trueState", &StatesTransition::trueState)
        .Field("falseState", &StatesTransition::falseState);
}
