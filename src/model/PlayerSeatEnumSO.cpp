/*
 * Registers the seat asset, exposing its hand reference as a field that configuration can set.
 */
#include "model/PlayerSeatEnumSO.h"

#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/TypeRegistry.h"

void PlayerSeatEnumSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayerSeatEnumSO>("PlayerSeatEnumSO")
        .Field("referenceDominoesHand", &PlayerSeatEnumSO::referenceDominoesHand);
}
