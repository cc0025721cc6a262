#include "ai/TableTurnsPlaysObserver.h"

#include "ai/SeatedPlayerMemorySO.h"
#include "model/TableSideEnumSO.h"
#include "model/TurnOrderRecordSO.h"
#include "platform/engine/TypeRegistry.h"

void TableTurnsPlaysObserver::ProcessTurnPlayForPlayerAtTurn(TurnPlayDecision turnPlayDecision) {
    // Needs both ends and a tile; anything else is a wiring error that must
    // not take the turn down.
    if (tableSides.size() < 2 || !turnPlayDecision.DominoTile() || !turnPlayDecision.TableSide()) return;
    TableSideEnumSO* unplayed = turnPlayDecision.TableSide() == tableSides[0] ? tableSides[1] : tableSides[0];
    playerMemory->ProcessTurnPlayForMemory(turnPlayDecision, turnRecords->currentTurnPlayer, unplayed);
}

void TableTurnsPlaysObserver::ProcessTurnPassForPlayerAtTurn() {
    playerMemory->ProcessForcedTurnPassForMemory(turnRecords->currentTurnPlayer, tableSides);
}

void TableTurnsPlaysObserver::Register(engine::TypeRegistry& registry) {
    using Self = TableTurnsPlaysObserver;
    registry.Component<Self>("TableTurnsPlaysObserver")
        .Field("playerMemory", &Self::playerMemory)
        .Required()
        .Field("turnRecords", &Self::turnRecords)
        .Required()
        .Field("tableSides", &Self::tableSides)
        .Operation("ProcessTurnPlayForPlayerAtTurn", &Self::ProcessTurnPlayForPlayerAtTurn)
        .Operation("ProcessTurnPassForPlayerAtTurn", &Self::ProcessTurnPassForPlayerAtTurn);
}
