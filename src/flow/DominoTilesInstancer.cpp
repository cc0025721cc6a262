#include "flow/DominoTilesInstancer.h"

#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void DominoTilesInstancer::InstantiateDominoTilesIntoRuntime() {
    onDominoTilesWillStartToInstantiate.Invoke();
    for (int i = maximumValueToInstance.Value(); i >= minimumValueToInstance.Value(); --i) {
        for (int j = i; j >= minimumValueToInstance.Value(); --j) {
            DominoTileValues* tile = dominoTileObjectTemplate.Instantiate(GetWorld(), {0, 0, 0}, 0, nullptr);
            if (!tile) continue;
            tile->firstValue.SetValue(i);
            tile->secondValue.SetValue(j);
            dominoesRuntimeSet->Add(tile);
        }
    }
    onDominoTilesFinishedInstantiating.Invoke();
}

void DominoTilesInstancer::Register(engine::TypeRegistry& registry) {
    using Self = DominoTilesInstancer;
    registry.Component<Self>("DominoTilesInstancer")
        .Field("dominoesRuntimeSet", &Self::dominoesRuntimeSet)
        .Field("minimumValueToInstance", &Self::minimumValueToInstance)
        .Field("maximumValueToInstance", &Self::maximumValueToInstance)
        .Field("dominoTileObjectTemplate", &Self::dominoTileObjectTemplate)
        .Event("onDominoTilesWillStartToInstantiate", &Self::onDominoTilesWillStartToInstantiate)
        .Event("onDominoTilesFinishedInstantiating", &Self::onDominoTilesFinishedInstantiating)
        .Operation("InstantiateDominoTilesIntoRuntime", &Self::InstantiateDominoTilesIntoRuntime);
}
