#include "flow/RegisterFlowTypes.h"

#include "flow/DominoTilesInstancer.h"
#include "flow/DominoesShufflingAlgorithmSO.h"
#include "flow/DominoesToHandDistributor.h"

void RegisterFlowTypes(engine::TypeRegistry& registry) {
    DominoesShufflingAlgorithmSO::Register(registry);
    DominoTilesInstancer::Register(registry);
    DominoesToHandDistributor::Register(registry);
}
