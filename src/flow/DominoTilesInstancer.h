#pragma once

#include "model/DominoTileValues.h"
#include "model/ValueReferences.h"
#include "platform/engine/Blueprint.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

class DominoesRuntimeSetSO;

// Creates a round's tiles from the template into the full set: for i from
// the maximum down to the minimum, j from i down to the minimum.
class DominoTilesInstancer : public engine::Component {
public:
    engine::CallbackList<> onDominoTilesWillStartToInstantiate;
    engine::CallbackList<> onDominoTilesFinishedInstantiating;

    void InstantiateDominoTilesIntoRuntime();
    static void Register(engine::TypeRegistry& registry);

private:
    DominoesRuntimeSetSO* dominoesRuntimeSet = nullptr;
    IntReference minimumValueToInstance;
    IntReference maximumValueToInstance;
    engine::Prefab<DominoTileValues> dominoTileObjectTemplate;
};
