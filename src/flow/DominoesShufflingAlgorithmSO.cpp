/*
 * Shuffles a tile set in place with random swaps and registers the shuffle assets under their
 * common base, whose operation dispatches to the concrete shuffle.
 */
#include "flow/DominoesShufflingAlgorithmSO.h"

#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void RandomTilesShufflingAlgorithmSO::shuffleDominoesRuntimeSet(DominoesRuntimeSetSO* dominoesSet) {
    // Swaps are made on a copy, so the set itself changes only through RemoveAll and Add.
    std::vector<DominoTileValues*> working = dominoesSet->items;
    dominoesSet->RemoveAll();
    engine::Random& random = GetWorld().GetRandom();
    // Each step settles position i and moves down, so a tile swapped into place is not touched
    // again. An empty set skips the loop.
    for (int i = static_cast<int>(working.size()) - 1; i >= 0; --i) {
        const int j = random.Range(0, i);
        std::swap(working[static_cast<size_t>(j)], working[static_cast<size_t>(i)]);
    }
    dominoesSet->Add(working);
}

void DominoesShufflingAlgorithmSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<DominoesShufflingAlgorithmSO>("DominoesShufflingAlgorithmSO")
        .Operation("shuffleDominoesRuntimeSet", &DominoesShufflingAlgorithmSO::shuffleDominoesRuntimeSet);
    registry.Asset<RandomTilesShufflingAlgorithmSO>("RandomTilesShufflingAlgorithmSO")
        .Base<DominoesShufflingAlgorithmSO>();
    registry.Asset<NoShuffleTilesShufflingAlgorithmSO>("NoShuffleTilesShufflingAlgorithmSO")
        .Base<DominoesShufflingAlgorithmSO>();
}
