/*
 * Registers the base type that concrete yes/no decisions name as theirs.
 */
#include "ai/StateDecisionSO.h"

#include "platform/engine/TypeRegistry.h"

void StateDecisionSO::Register(engine::TypeRegistry& registry) { registry.Asset<StateDecisionSO>("StateDecisionSO"); }
