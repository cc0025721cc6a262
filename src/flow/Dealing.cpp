/*
 * Creates the domino tiles, shuffles them and deals them into hands, with the asset and component
 * registrations for those steps. The full set links the stages: the instancer fills it, the
 * shuffle reorders it in place, and the distributor copies runs of it into the hands. Tiles must
 * therefore exist before dealing starts, while the shuffle is called by the distributor itself.
 * Events mark the start and end of creation and the end of dealing.
 */
#include "flow/DominoTilesInstancer.h"
#include "flow/DominoesShufflingAlgorithmSO.h"
#include "flow/DominoesToHandDistributor.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void DominoTilesInstancer::InstantiateDominoTilesIntoRuntime() {
    onDominoTilesWillStartToInstantiate.Invoke();
    // Starting j at i makes each pair once, larger number first. Bounds 0 and 6 give 7 + 6 + ... +
    // 1 = 28 tiles, from 6-6 down to 0-0. With the maximum below the minimum no tile is made, yet
    // both events still fire.
    for (int i = maximumValueToInstance.Value(); i >= minimumValueToInstance.Value(); --i) {
        for (int j = i; j >= minimumValueToInstance.Value(); --j) {
            DominoTileValues* tile = dominoTileObjectTemplate.Instantiate(GetWorld(), {0, 0, 0}, 0, nullptr);
            // A failed instantiation is skipped, which leaves the set one tile short rather than
            // holding a null.
            if (!tile) continue;
            tile->firstValue.SetValue(i);
            tile->secondValue.SetValue(j);
            // Added only after both values are set, so the tile enters the set complete.
            dominoesRuntimeSet->Add(tile);
        }
    }
    onDominoTilesFinishedInstantiating.Invoke();
}

void RandomTilesShufflingAlgorithmSO::shuffleDominoesRuntimeSet(DominoesRuntimeSetSO* dominoesSet) {
    // A copy is needed because the next call empties the set; the tiles are put back in one Add
    // once reordered.
    std::vector<DominoTileValues*> working = dominoesSet->items;
    dominoesSet->RemoveAll();
    engine::Random& random = GetWorld().GetRandom();
    // Works from the last index down: after its swap position i is settled, since later steps draw
    // only from lower bounds. The draws come from the world's generator, so the order depends on
    // its state.
    for (int i = static_cast<int>(working.size()) - 1; i >= 0; --i) {
        const int j = random.Range(0, i);
        std::swap(working[static_cast<size_t>(j)], working[static_cast<size_t>(i)]);
    }
    dominoesSet->Add(working);
}

void DominoesToHandDistributor::DistributeTilesToHands() {
    // Shuffling must come first, as the hands take consecutive runs of whatever order the set has.
    dominoesShufflingAlgorithm->shuffleDominoesRuntimeSet(instantiatedDominoes);
    // Avoids dividing by zero below, and still raises the event so that listeners waiting for the
    // deal go on.
    if (playerHandSets.empty()) {
        onDominoTilesFinishedBeingDistributed.Invoke();
        return;
    }
    // Whole division: 28 tiles for 4 hands give 7 each, while 3 hands would get 9 each and the
    // last tile would stay undealt.
    const size_t share = instantiatedDominoes->items.size() / playerHandSets.size();
    size_t start = 0;
    std::vector<DominoTileValues*> run;
    for (DominoesRuntimeSetSO* hand : playerHandSets) {
        // With a share of 7, the second hand takes indices 7 to 13. The runs cannot overlap or
        // pass the end, because share times the number of hands is at most the set's size.
        run.assign(instantiatedDominoes->items.begin() + static_cast<std::ptrdiff_t>(start),
                   instantiatedDominoes->items.begin() + static_cast<std::ptrdiff_t>(start + share));
        hand->Add(run);
        start += share;
    }
    onDominoTilesFinishedBeingDistributed.Invoke();
}

// The operation is bound to the virtual method, so a call runs the shuffle of the concrete asset.
void DominoesShufflingAlgorithmSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<DominoesShufflingAlgorithmSO>("DominoesShufflingAlgorithmSO")
        .Operation("shuffleDominoesRuntimeSet", &DominoesShufflingAlgorithmSO::shuffleDominoesRuntimeSet);
    registry.Asset<RandomTilesShufflingAlgorithmSO>("RandomTilesShufflingAlgorithmSO")
        .Base<DominoesShufflingAlgorithmSO>();
    registry.Asset<NoShuffleTilesShufflingAlgorithmSO>("NoShuffleTilesShufflingAlgorithmSO")
        .Base<DominoesShufflingAlgorithmSO>();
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

void DominoesToHandDistributor::Register(engine::TypeRegistry& registry) {
    using Self = DominoesToHandDistributor;
    registry.Component<Self>("DominoesToHandDistributor")
        .Field("instantiatedDominoes", &Self::instantiatedDominoes)
        .Field("dominoesShufflingAlgorithm", &Self::dominoesShufflingAlgorithm)
        .Field("playerHandSets", &Self::playerHandSets)
        .Event("onDominoTilesFinishedBeingDistributed", &Self::onDominoTilesFinishedBeingDistributed)
        .Operation("DistributeTilesToHands", &Self::DistributeTilesToHands);
}
