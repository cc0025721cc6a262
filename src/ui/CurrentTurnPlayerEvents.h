#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "ui/PlayerIdentifierWithEvent.h"

namespace engine {
class TypeRegistry;
}
class TurnOrderRecordSO;

// Raises the event of the seat whose turn it is (the first entry for it), so
// that one channel for every seat (a pass) can show something at that seat.
// Only each entry's playerMatchEvent is used.
class CurrentTurnPlayerEvents : public engine::Component {
public:
    TurnOrderRecordSO* turnOrderRecord = nullptr;
    std::vector<PlayerIdentifierWithEvent> playerIdentifiers;

    void FireEventForCurrentTurnPlayer();

    static void Register(engine::TypeRegistry& registry);
};
