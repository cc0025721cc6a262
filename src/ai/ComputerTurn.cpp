/*
 * Holds the steps that computer strategies share at the end of a turn: testing a decision,
 * finishing with a play and finishing without one. Both ways of finishing raise the turn-end
 * channel last, if there is one.
 */
#include "ai/ComputerTurn.h"

#include <algorithm>

#include "flow/DecisionClock.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"
#include "platform/engine/World.h"

bool IsPlayableDecision(const TurnPlayDecision& decision, const DominoesRuntimeSetSO& hand) {
    const DominoTileValues* tile = decision.DominoTile();
    const TableSideEnumSO* end = decision.TableSide();
    if (!tile || !end) return false;
    // Compares pointers, so another tile object with the same numbers is not accepted.
    if (std::find(hand.items.begin(), hand.items.end(), tile) == hand.items.end()) return false;
    return tile_numbers::HasValue(tile, end->tableSideValue.Value());
}

void EndTurnWithoutPlay(engine::World& world, const std::string& who, GameEventSO* turnEndEvent) {
    world.GetLog().Error(who + ": no playable tile in the hand; the turn ends without a play.");
    if (turnEndEvent) turnEndEvent->Raise();
}

void CompleteComputerTurn(const TurnPlayDecisionEvent& onTurnPlayDecided, const TurnPlayDecision& decision,
                          DominoesRuntimeSetSO* playerHand, GameEventSO* turnEndEvent) {
    if (DecisionClock* clock = playerHand->GetWorld().Service<DecisionClock>()) clock->End();
    onTurnPlayDecided.Invoke(decision);
    // Removed before the turn end is raised, so listeners there find the hand without it.
    playerHand->Remove(decision.DominoTile());
    if (turnEndEvent) turnEndEvent->Raise();
}
