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

// Feeds computer seats' memories with every seat's plays and passes, adding
// whose turn it is and the end that was not played on. Plays must arrive
// before the table applies them, while the turn record still names the seat.
// One observer serves every memory of the table, in list order: a play is
// read once and reaches each memory without a connection of its own.
class TableTurnsPlaysObserver : public engine::Component {
public:
    void ProcessTurnPlayForPlayerAtTurn(TurnPlayDecision turnPlayDecision);
    void ProcessTurnPassForPlayerAtTurn();

    static void Register(engine::TypeRegistry& registry);

protected:
    // Reports an empty place in the list (that memory learns nothing) and
    // missing ends (no memory learns anything).
    void Awake() override;

private:
    // tableSides names two ends or more, and no empty place.
    bool BothEnds() const;

    std::vector<SeatedPlayerMemorySO*> playerMemories;
    TurnOrderRecordSO* turnRecords = nullptr;
    std::vector<TableSideEnumSO*> tableSides;  // the two open ends, in a fixed order
};
