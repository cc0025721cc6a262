/*
 * Fills the full tile set with one tile per unordered pair of numbers, between two events that
 * bracket the work. The range comes from two configurable values narrowed to kPips. Tiles are
 * added in a fixed descending order, which is the order an unshuffled deal would follow.
 */
#include "flow/DominoTilesInstancer.h"

#include "model/DominoesRuntimeSetSO.h"
#include "model/GameLimits.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

#include <algorithm>

void DominoTilesInstancer::InstantiateDominoTilesIntoRuntime() {
    onDominoTilesWillStartToInstantiate.Invoke();
    // Checked at load; held to the set's numbers here too, as shared
    // variables can change at run time.
    const int high = std::min(maximumValueToInstance.Value(), static_cast<int>(kPips.high));
    // Both bounds are read after the first event and only once, so its listeners can still affect
    // them but changes made during the loops cannot.
    const int low = std::max(minimumValueToInstance.Value(), static_cast<int>(kPips.low));
    // For a range of 0 to 6 the rows hold 7, 6, ... 1 tiles, 28 in all. If high ends up below low,
    // nothing is created and the closing event still fires.
    for (int i = high; i >= low; --i) {
        for (int j = i; j >= low; --j) {
            DominoTileValues* tile = dominoTileObjectTemplate.Instantiate(GetWorld(), {0, 0, 0}, 0, nullptr);
            // A null instance is passed over, so the set can end up smaller than the full count.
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
        .Required()
        .Field("minimumValueToInstance", &Self::minimumValueToInstance, kPips)
        .Field("maximumValueToInstance", &Self::maximumValueToInstance, kPips)
        .Field("dominoTileObjectTemplate", &Self::dominoTileObjectTemplate)
        .Event("onDominoTilesWillStartToInstantiate", &Self::onDominoTilesWillStartToInstantiate)
        .Event("onDominoTilesFinishedInstantiating", &Self::onDominoTilesFinishedInstantiating)
        .Operation("InstantiateDominoTilesIntoRuntime", &Self::InstantiateDominoTilesIntoRuntime);
}
