#pragma once

#include <string>

#include "model/Channels.h"
#include "model/TurnPlayDecision.h"

namespace engine {
class World;
}
class DominoesRuntimeSetSO;
class GameEventSO;

// Whether the decision names a tile of the hand that fits the decision's end.
bool IsPlayableDecision(const TurnPlayDecision& decision, const DominoesRuntimeSetSO& hand);

// A turn called against the contract (no tile fits): logs an error that
// names `who` and raises the turn-end channel, rather than hang the round.
void EndTurnWithoutPlay(engine::World& world, const std::string& who, GameEventSO* turnEndEvent);

// The end of a computer seat's turn: announces the decision (its tile still in
// the hand for the listeners), takes the tile out of the hand and raises the
// turn-end channel.
void CompleteComputerTurn(const TurnPlayDecisionEvent& onTurnPlayDecided, const TurnPlayDecision& decision,
                          DominoesRuntimeSetSO* playerHand, GameEventSO* turnEndEvent);
