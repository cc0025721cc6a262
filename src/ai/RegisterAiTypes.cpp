/*
 * Registers the computer players' types with the registry it is given, by calling each type's own
 * static Register in turn. The order runs from the seat memory and its analyser, through the state
 * machine's parts and the turn strategies, to the single play actions. It keeps no state of its
 * own; a type whose Register is not called from here is not added by this function.
 */
#include "ai/RegisterAiTypes.h"

#include "ai/AIBrainSO.h"
#include "ai/AITurnPlayStrategySO.h"
#include "ai/ForcePassPlayActionSO.h"
#include "ai/GameLeadStateDecisionSO.h"
#include "ai/HeaviestTurnPlayStrategySO.h"
#include "ai/PlayDoubleBeforeGettingItKilledActionSO.h"
#include "ai/PlayDoubleKeepingUniquesActionSO.h"
#include "ai/PlayFirstThingActionSO.h"
#include "ai/PlayFirstThingOnSuggestedSideActionSO.h"
#include "ai/PlayFirstTurnOfTheMatchActionSO.h"
#include "ai/PlayFirstTurnOfTheRoundActionSO.h"
#include "ai/PlayFromTilesWithLastNumberOnDiscouragedSideActionSO.h"
#include "ai/PlayFromTilesWithLastNumberOnSuggestedSideActionSO.h"
#include "ai/PlaySinglePlayableTileActionSO.h"
#include "ai/PlayerStateSO.h"
#include "ai/PriorityNumberPlayActionSO.h"
#include "ai/RandomTurnPlayStrategySO.h"
#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "ai/StateActionSO.h"
#include "ai/StateDecisionSO.h"
#include "ai/StatesTransition.h"
#include "ai/TableTurnsPlaysObserver.h"
#include "ai/TeamLeadStateDecisionSO.h"
#include "ai/TryToLockGameActionSO.h"
#include "ai/expert/ExpertTurnPlayStrategySO.h"
#include "ai/expert/PublicRoundRecordSO.h"

void RegisterAiTypes(engine::TypeRegistry& registry) {
    SeatedPlayerMemoryAnalizerSO::Register(registry);
    SeatedPlayerMemorySO::Register(registry);
    TableTurnsPlaysObserver::Register(registry);

    StateDecisionSO::Register(registry);
    GameLeadStateDecisionSO::Register(registry);
    TeamLeadStateDecisionSO::Register(registry);
    // The two action bases go in ahead of the concrete actions further down; the priority number
    // actions name AnalyserStateActionSO as their base.
    StateActionSO::Register(registry);
    AnalyserStateActionSO::Register(registry);
    StatesTransition::Register(registry);
    PlayerStateSO::Register(registry);
    AIBrainSO::Register(registry);
    AITurnPlayStrategySO::Register(registry);
    // This strategy and its neighbours choose a whole turn, while the actions below each offer at
    // most one rule's play.
    RandomTurnPlayStrategySO::Register(registry);
    HeaviestTurnPlayStrategySO::Register(registry);
    PublicRoundRecordSO::Register(registry);
    ExpertTurnPlayStrategySO::Register(registry);

    PlayFirstThingActionSO::Register(registry);
    PlayFirstThingOnSuggestedSideActionSO::Register(registry);
    PlaySinglePlayableTileActionSO::Register(registry);
    PlayFirstTurnOfTheMatchActionSO::Register(registry);
    PlayFirstTurnOfTheRoundActionSO::Register(registry);
    PlayFromTilesWithLastNumberOnSuggestedSideActionSO::Register(registry);
    PlayFromTilesWithLastNumberOnDiscouragedSideActionSO::Register(registry);

    // One call adds eighteen types, each under its own name; the class PriorityNumberPlayActionSO
    // itself gets no entry.
    PriorityNumberPlayActionSO::Register(registry);

    PlayDoubleBeforeGettingItKilledActionSO::Register(registry);
    PlayDoubleKeepingUniquesActionSO::Register(registry);
    PlayToForcePassNextPlayerActionSO::Register(registry);
    PlayToForcePassNextPlayerKeepingUniquesActionSO::Register(registry);
    PlayToForceARoundPassActionSO::Register(registry);
    TryToLockGameActionSO::Register(registry);
}
