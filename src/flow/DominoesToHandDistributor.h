#pragma once

#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class DominoesRuntimeSetSO;
class DominoesShufflingAlgorithmSO;

// Shuffles the full set and deals equal contiguous shares to the hands, in
// array order. The full set keeps every tile.
class DominoesToHandDistributor : public engine::Component {
public:
    DominoesRuntimeSetSO* instantiatedDominoes = nullptr;
    DominoesShufflingAlgorithmSO* dominoesShufflingAlgorithm = nullptr;
    std::vector<DominoesRuntimeSetSO*> playerHandSets;
    engine::CallbackList<> onDominoTilesFinishedBeingDistributed;

    void DistributeTilesToHands();
    static void Register(engine::TypeRegistry& registry);
};
