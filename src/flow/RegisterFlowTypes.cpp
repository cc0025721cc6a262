#include "flow/RegisterFlowTypes.h"

#include "flow/DominoTilesInstancer.h"
#include "flow/DominoesShufflingAlgorithmSO.h"
#include "flow/DominoesToHandDistributor.h"
#include "flow/HandTilesHighlighterSO.h"
#include "flow/HumanTurnPlayStrategySO.h"
#include "flow/TurnPlayStrategySO.h"

void RegisterFlowTypes(engine::TypeRegistry& registry) {
    DominoesShufflingAlgorithmSO::Register(registry);
    DominoTilesInstancer::Register(registry);
    DominoesToHandDistributor::Register(registry);
    TurnPlayStrategySO::Register(registry);
    HumanTurnPlayStrategySO::Register(registry);
    HandTilesHighlighterSO::Register(registry);
}
