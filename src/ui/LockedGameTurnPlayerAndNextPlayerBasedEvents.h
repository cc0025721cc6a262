#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "ui/PlayerIdentifierWithEvent.h"

class RoundEndInformationContainerSO;
class TurnOrderRecordSO;

// At a locked round: marks the two seats involved (the current turn player
// and the seat after it) and tells each whether it won or lost the lock.
class LockedGameTurnPlayerAndNextPlayerBasedEvents : public engine::Component {
public:
    // For every involved entry, in array order: its playerMatchEvent, then
    // onPlayerWinsLock or onPlayerLossesLock. Other entries raise nothing.
    void FireEventsForPlayersInvolvedInLock();

    static void Register(engine::TypeRegistry& registry);

private:
    RoundEndInformationContainerSO* roundEndInformation = nullptr;
    TurnOrderRecordSO* turnOrderRecord = nullptr;
    std::vector<PlayerIdentifierWithEvent> playerIdentifiers;
};
