#include "flow/TurnPlayStrategySO.h"

#include "platform/engine/TypeRegistry.h"

void TurnPlayStrategySO::Register(engine::TypeRegistry& registry) {
    registry.Asset<TurnPlayStrategySO>("TurnPlayStrategySO");
}
