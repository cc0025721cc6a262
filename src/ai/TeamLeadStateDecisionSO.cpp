/*
 * Answers whether the memory's owner, rather than its partner, is the one on lead of the two, by
 * asking the lead observer to compare their seats.
 */
#include "ai/TeamLeadStateDecisionSO.h"

#include "ai/SeatedPlayerMemorySO.h"
#include "flow/LeadObserverSO.h"
#include "platform/engine/TypeRegistry.h"

[[gnu::hot]] bool TeamLeadStateDecisionSO::Decide(SeatedPlayerMemorySO* playerData) {
    return IsPlayerTeamLead(playerData);
}

[[gnu::hot]] bool TeamLeadStateDecisionSO::IsPlayerTeamLead(SeatedPlayerMemorySO* playerData) const {
    // Both seats come from the same memory, so partners asking with their own memories each get an
    // answer about themselves.
    return leadObserver->GetPlayerOnLeadBetween(playerData->identifyingPlayerSeat, playerData->partnerPlayerSeat) ==
           playerData->identifyingPlayerSeat;
}

void TeamLeadStateDecisionSO::Register(engine::TypeRegistry& registry) {
    using Self = TeamLeadStateDecisionSO;
    registry.Asset<Self>("TeamLeadStateDecisionSO").Base<StateDecisionSO>().Field("leadObserver", &Self::leadObserver);
}
