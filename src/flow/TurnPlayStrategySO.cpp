/*
 * Registers the base strategy and the table-sides strategy, which names the first as its base and
 * adds the table sides and the decision event.
 */
#include "flow/TurnPlayStrategySO.h"

#include "model/TableSideEnumSO.h"
#include "platform/engine/TypeRegistry.h"

void TurnPlayStrategySO::Register(engine::TypeRegistry& registry) {
    registry.Asset<TurnPlayStrategySO>("TurnPlayStrategySO");
}

void TableSidesTurnPlayStrategySO::Register(engine::TypeRegistry& registry) {
    using Self = TableSidesTurnPlayStrategySO;
    registry.Asset<Self>("TableSidesTurnPlayStrategySO")
        .Base<TurnPlayStrategySO>()
        .Field("tableSides", &Self::tableSides)
        .Event("onTurnPlayDecided", &Self::onTurnPlayDecided);
}
