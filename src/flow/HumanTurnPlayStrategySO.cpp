/*
 * Splits a human turn into two halves joined by stored state. handleTurnPlay saves the hand and
 * the turn-end channel and asks for input; processTurnPlay later finishes the turn from those
 * saved values. The pending flag lets one move through per turn.
 */
#include "flow/HumanTurnPlayStrategySO.h"

#include "flow/HandTilesHighlighterSO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/TypeRegistry.h"

void HumanTurnPlayStrategySO::handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO*,
                                             GameEventSO* turnEndEvent) {
    // Stored before the request is raised: a listener that answers at once calls processTurnPlay,
    // which needs the hand and the flag.
    standByPlayerHand = playerHand;
    standByTurnEndEvent = turnEndEvent;
    turnPending = true;
    if (handTilesTurnHighlighter) handTilesTurnHighlighter->highlightHandTiles(playerHand);
    if (humanInputHandlingRequestEvent) humanInputHandlingRequestEvent->Raise();
}

void HumanTurnPlayStrategySO::processTurnPlay(DominoValues domino, TableSideEnumSO* tableSide) {
    // A move outside a pending turn, or of a tile the hand lacks, would
    // announce a play without a tile or play twice in one turn: ignored, the
    // turn stays open.
    if (!turnPending || !standByPlayerHand) return;
    DominoTileValues* tile = standByPlayerHand->GetDominoTileFromSetWithValues(domino);
    if (!tile) return;
    // Cleared before the calls below, so a second move arriving from within one of them is
    // ignored.
    turnPending = false;
    if (handTilesTurnHighlighter) handTilesTurnHighlighter->disableHandTilesHighlight(standByPlayerHand);
    // The tile is still in the hand while listeners receive the decision. It leaves before the
    // turn end is raised, so a count of the hand made there no longer includes it.
    onTurnPlayDecided.Invoke(TurnPlayDecision(tile, tableSide));
    standByPlayerHand->Remove(tile);
    if (standByTurnEndEvent) standByTurnEndEvent->Raise();
}

void HumanTurnPlayStrategySO::Register(engine::TypeRegistry& registry) {
    using Self = HumanTurnPlayStrategySO;
    registry.Asset<Self>("HumanTurnPlayStrategySO")
        .Base<TurnPlayStrategySO>()
        .Field("humanInputHandlingRequestEvent", &Self::humanInputHandlingRequestEvent)
        .Field("handTilesTurnHighlighter", &Self::handTilesTurnHighlighter)
        .Event("onTurnPlayDecided", &Self::onTurnPlayDecided);
}
