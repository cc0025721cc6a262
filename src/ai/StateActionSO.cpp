#include "ai/StateActionSO.h"

#include "platform/engine/TypeRegistry.h"

void StateActionSO::Register(engine::TypeRegistry& registry) { registry.Asset<StateActionSO>("StateActionSO"); }
