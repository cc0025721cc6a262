/*
 * Shuffles the full set through the configured algorithm, then gives each hand an equal run of it
 * and raises the finished event. Hands receive the same tile pointers the full set keeps, so a
 * tile is shared rather than duplicated.
 */
#include "flow/DominoesToHandDistributor.h"

#include "flow/DominoesShufflingAlgorithmSO.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void DominoesToHandDistributor::DistributeTilesToHands() {
    dominoesShufflingAlgorithm->shuffleDominoesRuntimeSet(instantiatedDominoes);
    // Guards the division below; the finished event is raised on this path too.
    if (playerHandSets.empty()) {
        onDominoTilesFinishedBeingDistributed.Invoke();
        return;
    }
    // Rounds down: 28 tiles among 4 hands make 7 each, and any remainder stays only in the full
    // set.
    const size_t share = instantiatedDominoes->items.size() / playerHandSets.size();
    size_t start = 0;
    std::vector<DominoTileValues*> run;
    for (DominoesRuntimeSetSO* hand : playerHandSets) {
        // The third of four hands takes indices 14 to 20. assign replaces the previous hand's run,
        // so one buffer serves them all.
        run.assign(instantiatedDominoes->items.begin() + static_cast<std::ptrdiff_t>(start),
                   instantiatedDominoes->items.begin() + static_cast<std::ptrdiff_t>(start + share));
        hand->Add(run);
        start += share;
    }
    onDominoTilesFinishedBeingDistributed.Invoke();
}

void DominoesToHandDistributor::Register(engine::TypeRegistry& registry) {
    using Self = DominoesToHandDistributor;
    registry.Component<Self>("DominoesToHandDistributor")
        .Field("instantiatedDominoes", &Self::instantiatedDominoes)
        .Required()
        .Field("dominoesShufflingAlgorithm", &Self::dominoesShufflingAlgorithm)
        .Required()
        .Field("playerHandSets", &Self::playerHandSets)
        .Event("onDominoTilesFinishedBeingDistributed", &Self::onDominoTilesFinishedBeingDistributed)
        .Operation("DistributeTilesToHands", &Self::DistributeTilesToHands);
}
