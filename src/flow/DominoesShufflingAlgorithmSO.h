#pragma once

#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class DominoesRuntimeSetSO;

// Reorders a tile set in place; the scene chooses which shuffle it uses.
class DominoesShufflingAlgorithmSO : public engine::DataAsset {
public:
    virtual void shuffleDominoesRuntimeSet(DominoesRuntimeSetSO* dominoesSet) = 0;
    static void Register(engine::TypeRegistry& registry);
};

// Sattolo's shuffle with the world's generator: every tile of a set of two
// or more leaves its position.
class RandomTilesShufflingAlgorithmSO : public DominoesShufflingAlgorithmSO {
public:
    void shuffleDominoesRuntimeSet(DominoesRuntimeSetSO* dominoesSet) override;
};

// Leaves the set as it is: tiles are dealt in creation order.
class NoShuffleTilesShufflingAlgorithmSO : public DominoesShufflingAlgorithmSO {
public:
    void shuffleDominoesRuntimeSet(DominoesRuntimeSetSO*) override {}
};
