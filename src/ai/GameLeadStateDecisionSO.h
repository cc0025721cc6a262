#pragma once

#include "ai/StateDecisionSO.h"

class LeadObserverSO;

// Yes when the memory's owner is on lead among all four seats.
class GameLeadStateDecisionSO : public StateDecisionSO {
public:
    bool Decide(SeatedPlayerMemorySO* playerData) override;
    const char* MissingReference() const override { return leadObserver ? nullptr : "leadObserver"; }

    static void Register(engine::TypeRegistry& registry);

private:
    bool IsPlayerGameLead(SeatedPlayerMemorySO* playerData) const;

    LeadObserverSO* leadObserver = nullptr;
};
