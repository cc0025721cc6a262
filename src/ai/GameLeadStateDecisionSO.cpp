/*
 * Answers a yes/no question for a state by asking the lead observer about the seat stored in the
 * given memory.
 */
#include "ai/GameLeadStateDecisionSO.h"

#include "ai/SeatedPlayerMemorySO.h"
#include "flow/LeadObserverSO.h"
#include "platform/engine/TypeRegistry.h"

[[gnu::hot]] bool GameLeadStateDecisionSO::Decide(SeatedPlayerMemorySO* playerData) {
    return IsPlayerGameLead(playerData);
}

// Neither pointer is checked here, so leadObserver must be set before the first decision.
[[gnu::hot]] bool GameLeadStateDecisionSO::IsPlayerGameLead(SeatedPlayerMemorySO* playerData) const {
    return leadObserver->IsOnLead(playerData->identifyingPlayerSeat);
}

void GameLeadStateDecisionSO::Register(engine::TypeRegistry& registry) {
    using Self = GameLeadStateDecisionSO;
    registry.Asset<Self>("GameLeadStateDecisionSO").Base<StateDecisionSO>().Field("leadObserver", &Self::leadObserver);
}
