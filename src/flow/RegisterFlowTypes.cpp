/*
 * Gathers the registration of the flow types behind one call. Each type's own Register describes
 * its fields, events and operations to the same registry, which is passed down the list unchanged.
 */
#include "flow/RegisterFlowTypes.h"

#include "flow/BonusPointsObserver.h"
#include "flow/DominoTilesInstancer.h"
#include "flow/DominoesShufflingAlgorithmSO.h"
#include "flow/DominoesToHandDistributor.h"
#include "flow/FirstPlayableTurnPlayStrategySO.h"
#include "flow/FirstTurnPlayDesignatorSO.h"
#include "flow/HandTilesHighlighterSO.h"
#include "flow/HumanTurnPlayStrategySO.h"
#include "flow/LeadObserverSO.h"
#include "flow/NextTurnStartSelector.h"
#include "flow/NoHighlightHandTilesHighlighterSO.h"
#include "flow/PlayerTurnHandler.h"
#include "flow/PlayerTurnPlayProcessorSO.h"
#include "flow/RoundEndChecker.h"
#include "flow/RoundEndScoreSet.h"
#include "flow/RoundEndWait.h"
#include "flow/RoundScoreSheetSO.h"
#include "flow/ScoreManagerSO.h"
#include "flow/TableTurnsHandlerNextTurnCallHandler.h"
#include "flow/TurnPlayStrategySO.h"

// A flow type missing from this list is not registered here even if it has a Register method, so a
// new one needs both its include and a line below.
void RegisterFlowTypes(engine::TypeRegistry& registry) {
    DominoesShufflingAlgorithmSO::Register(registry);
    DominoTilesInstancer::Register(registry);
    DominoesToHandDistributor::Register(registry);
    // Comes before HumanTurnPlayStrategySO, which names this type as its base; keep bases ahead of
    // the types built on them.
    TurnPlayStrategySO::Register(registry);
    // Declared in one of the headers above, none of which bears its name.
    TableSidesTurnPlayStrategySO::Register(registry);
    HumanTurnPlayStrategySO::Register(registry);
    FirstPlayableTurnPlayStrategySO::Register(registry);
    // The abstract highlighter precedes NoHighlightHandTilesHighlighterSO, which names it as its
    // base.
    HandTilesHighlighterSO::Register(registry);
    NoHighlightHandTilesHighlighterSO::Register(registry);
    FirstTurnPlayDesignatorSO::Register(registry);
    LeadObserverSO::Register(registry);
    PlayerTurnPlayProcessorSO::Register(registry);
    PlayerTurnHandler::Register(registry);
    TableTurnsHandlerNextTurnCallHandler::Register(registry);
    NextTurnStartSelector::Register(registry);
    RoundEndChecker::Register(registry);
    RoundEndWait::Register(registry);
    RoundScoreSheetSO::Register(registry);
    ScoreManagerSO::Register(registry);
    RoundEndScoreSet::Register(registry);
    BonusPointsObserver::Register(registry);
}
