#pragma once

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class RoundEndInformationContainerSO;
class TurnOrderRecordSO;

// Why a locked round's winner won: of the seat that locked the game and the
// seat after it, the one with fewer pips wins, and a tie goes to the seat
// that locked. Raises the event of the reason that applies.
class LockedGameReasonEvents : public engine::Component {
public:
    RoundEndInformationContainerSO* roundEndInformation = nullptr;
    TurnOrderRecordSO* turnOrderRecord = nullptr;
    engine::CallbackList<> onWinnerHadFewerPips;
    engine::CallbackList<> onTieKeptByLockingSeat;

    void FireEventForLockReason();

    static void Register(engine::TypeRegistry& registry);
};
