/*
 * Registers the two base types of the play rules; the analyser reference is registered once here,
 * and rules name AnalyserStateActionSO as their base.
 */
#include "ai/StateActionSO.h"

#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "platform/engine/TypeRegistry.h"

void StateActionSO::Register(engine::TypeRegistry& registry) { registry.Asset<StateActionSO>("StateActionSO"); }

void AnalyserStateActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<AnalyserStateActionSO>("AnalyserStateActionSO")
        .Base<StateActionSO>()
        .Field("playerMemoryAnalizerSO", &AnalyserStateActionSO::playerMemoryAnalizerSO);
}
