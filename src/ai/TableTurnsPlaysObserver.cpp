/*
 * Passes each play or pass of the seat at turn on to every memory in the list. The seat comes from
 * the turn record at the moment of the call, so both operations must run before the turn moves on.
 * Each handler reads the ends once, then hands the same result to all memories. Faulty wiring is
 * reported once in Awake, and the handlers then skip what they cannot use.
 */
#include "ai/TableTurnsPlaysObserver.h"

#include <string>

#include "ai/SeatedPlayerMemorySO.h"
#include "model/TableSideEnumSO.h"
#include "model/TurnOrderRecordSO.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

// Reporting does not disable the component: the handlers repeat these checks on each call, so one
// empty memory place leaves the other memories learning.
void TableTurnsPlaysObserver::Awake() {
    for (size_t i = 0; i < playerMemories.size(); ++i)
        if (!playerMemories[i])
            GetWorld().GetLog().Error("TableTurnsPlaysObserver on \"" + Owner().Name() + "\" has no memory at place " +
                                      std::to_string(i) + " of playerMemories; that place learns nothing.");
    if (!BothEnds())
        GetWorld().GetLog().Error("TableTurnsPlaysObserver on \"" + Owner().Name() +
                                  "\" needs two ends in tableSides; no memory learns the table's plays and passes.");
}

bool TableTurnsPlaysObserver::BothEnds() const {
    if (tableSides.size() < 2) return false;
    // Every place is checked, not just the first two, because a pass hands the whole list to
    // EndSuitBits.
    for (const TableSideEnumSO* side : tableSides)
        if (!side) return false;
    return true;
}

void TableTurnsPlaysObserver::ProcessTurnPlayForPlayerAtTurn(TurnPlayDecision turnPlayDecision) {
    // Needs both ends and a tile; anything else is a wiring error that must
    // not take the turn down.
    if (!BothEnds() || !turnPlayDecision.DominoTile() || !turnPlayDecision.TableSide()) return;
    // A play on tableSides[0] leaves tableSides[1] unplayed; a play on any other end gives
    // tableSides[0].
    TableSideEnumSO* unplayed = turnPlayDecision.TableSide() == tableSides[0] ? tableSides[1] : tableSides[0];
    // Read once: the tile and the ends are the same for every memory.
    const SeatedPlayerMemorySO::SeatPlay play =
        SeatedPlayerMemorySO::ReadPlay(turnPlayDecision, turnRecords->currentTurnPlayer, unplayed);
    for (SeatedPlayerMemorySO* memory : playerMemories)
        if (memory) memory->ProcessPlayForMemory(play);
}

void TableTurnsPlaysObserver::ProcessTurnPassForPlayerAtTurn() {
    // A pass is evidence about the numbers at both ends, so without them there is nothing to
    // learn.
    if (!BothEnds()) return;
    PlayerSeatEnumSO* const seat = turnRecords->currentTurnPlayer;
    // Read once: the ends are the same for every memory.
    const uint64_t endSuitBits = SeatedPlayerMemorySO::EndSuitBits(tableSides);
    for (SeatedPlayerMemorySO* memory : playerMemories)
        if (memory) memory->ProcessPassForMemory(seat, endSuitBits);
}

void TableTurnsPlaysObserver::Register(engine::TypeRegistry& registry) {
    using Self = TableTurnsPlaysObserver;
    registry.Component<Self>("TableTurnsPlaysObserver")
        .Field("playerMemories", &Self::playerMemories)
        .Required()
        .Field("turnRecords", &Self::turnRecords)
        .Required()
        .Field("tableSides", &Self::tableSides)
        .Operation("ProcessTurnPlayForPlayerAtTurn", &Self::ProcessTurnPlayForPlayerAtTurn)
        .Operation("ProcessTurnPassForPlayerAtTurn", &Self::ProcessTurnPassForPlayerAtTurn);
}
