/*
 * Plays a person's turn in two steps: handleTurnPlay stores the hand and the turn-end event and
 * asks for input, and processTurnPlay later carries out the choice on that stored pair. So
 * handleTurnPlay has to come first. The rest registers the strategy and highlighter types.
 */
#include "flow/HandTilesHighlighterSO.h"
#include "flow/HumanTurnPlayStrategySO.h"
#include "flow/TurnPlayStrategySO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/TypeRegistry.h"

void HumanTurnPlayStrategySO::handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatedPlayerMemorySO*,
                                             GameEventSO* turnEndEvent) {
    // Stored before the request is raised, because a listener may answer within Raise and
    // processTurnPlay then already needs both.
    standByPlayerHand = playerHand;
    standByTurnEndEvent = turnEndEvent;
    if (handTilesTurnHighlighter) handTilesTurnHighlighter->highlightHandTiles(playerHand);
    if (humanInputHandlingRequestEvent) humanInputHandlingRequestEvent->Raise();
}

void HumanTurnPlayStrategySO::processTurnPlay(DominoValues domino, TableSideEnumSO* tableSide) {
    if (handTilesTurnHighlighter) handTilesTurnHighlighter->disableHandTilesHighlight(standByPlayerHand);
    // The lookup turns the chosen values into the hand's own tile object. Listeners hear of the
    // play while the tile is still in the hand; the turn-end event comes last, so that whatever it
    // starts finds the hand without the tile.
    DominoTileValues* tile = standByPlayerHand->GetDominoTileFromSetWithValues(domino);
    onTurnPlayDecided.Invoke(TurnPlayDecision(tile, tableSide));
    standByPlayerHand->Remove(tile);
    standByTurnEndEvent->Raise();
}

void TurnPlayStrategySO::Register(engine::TypeRegistry& registry) {
    registry.Asset<TurnPlayStrategySO>("TurnPlayStrategySO");
}

void HumanTurnPlayStrategySO::Register(engine::TypeRegistry& registry) {
    using Self = HumanTurnPlayStrategySO;
    registry.Asset<Self>("HumanTurnPlayStrategySO")
        .Base<TurnPlayStrategySO>()
        .Field("humanInputHandlingRequestEvent", &Self::humanInputHandlingRequestEvent)
        .Field("handTilesTurnHighlighter", &Self::handTilesTurnHighlighter)
        .Event("onTurnPlayDecided", &Self::onTurnPlayDecided);
}

void HandTilesHighlighterSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<HandTilesHighlighterSO>("HandTilesHighlighterSO")
        .Operation("highlightHandTiles", &HandTilesHighlighterSO::highlightHandTiles)
        .Operation("disableHandTilesHighlight", &HandTilesHighlighterSO::disableHandTilesHighlight);
    registry.Asset<NoHighlightHandTilesHighlighterSO>("NoHighlightHandTilesHighlighterSO")
        .Base<HandTilesHighlighterSO>();
}
