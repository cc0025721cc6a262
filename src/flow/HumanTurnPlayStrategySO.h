#pragma once

#include "flow/TurnPlayStrategySO.h"
#include "model/DominoValues.h"

class HandTilesHighlighterSO;
class TableSideEnumSO;

// The human seat's strategy: marks the hand, asks the input for a move and
// leaves the turn open until processTurnPlay completes it.
class HumanTurnPlayStrategySO : public TurnPlayStrategySO {
public:
    TurnPlayDecisionEvent onTurnPlayDecided;

    void handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO* playerMemory,
                        GameEventSO* turnEndEvent) override;
    // Completes the pending turn with the hand's tile `domino` (normalised)
    // on `tableSide`. Called by the drag input, only during a human turn;
    // the caller checks that the tile fits the end. Outside a pending turn,
    // or for a tile the hand lacks, nothing happens.
    void processTurnPlay(DominoValues domino, TableSideEnumSO* tableSide);

    // The stand-by values keep their values after the turn; TurnPending
    // tells whether a turn is waiting for its move.
    DominoesRuntimeSetSO* StandByPlayerHand() const { return standByPlayerHand; }
    bool TurnPending() const { return turnPending; }
    // Forgets a turn left waiting by a match that was given up mid-turn, so
    // the next match does not take its first move for that turn.
    void AbandonTurn() { turnPending = false; }

    static void Register(engine::TypeRegistry& registry);

protected:
    const TurnPlayDecisionEvent& OnTurnPlayDecided() const override { return onTurnPlayDecided; }

    GameEventSO* humanInputHandlingRequestEvent = nullptr;
    HandTilesHighlighterSO* handTilesTurnHighlighter = nullptr;
    DominoesRuntimeSetSO* standByPlayerHand = nullptr;
    GameEventSO* standByTurnEndEvent = nullptr;
    bool turnPending = false;
};
