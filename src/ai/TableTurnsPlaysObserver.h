#pragma once

#include <vector>

#include "model/TurnPlayDecision.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class SeatedPlayerMemorySO;
class TableSideEnumSO;
class TurnOrderRecordSO;

// Feeds one computer seat's memory with every seat's plays and passes, adding
// whose turn it is and the end that was not played on. Plays must arrive
// before the table applies them, while the turn record still names the seat.
class TableTurnsPlaysObserver : public engine::Component {
public:
    void ProcessTurnPlayForPlayerAtTurn(TurnPlayDecision turnPlayDecision);
    void ProcessTurnPassForPlayerAtTurn();

    static void Register(engine::TypeRegistry& registry);

private:
    SeatedPlayerMemorySO* playerMemory = nullptr;
    TurnOrderRecordSO* turnRecords = nullptr;
    std::vector<TableSideEnumSO*> tableSides;  // the two open ends, in a fixed order
};
