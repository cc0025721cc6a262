#pragma once

#include "flow/TurnPlayStrategySO.h"

class IntVariableSO;
class MatchTraceSO;
class OutsideSeats;
class PlayerSeatEnumSO;
class PublicRoundRecordSO;

// A seat played by a program outside the game: asks it through the seat's
// OutsidePlayer at every decision with a legal move. Without a program (none
// attached, or it failed) the seat plays its first legal move.
class ExecTurnPlayStrategySO : public TableSidesTurnPlayStrategySO {
public:
    PlayerSeatEnumSO* seat = nullptr;
    MatchTraceSO* matchTrace = nullptr;
    IntVariableSO* winningScore = nullptr;
    PublicRoundRecordSO* roundRecord = nullptr;  // the round's moves, as every seat saw them

    void handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO* playerMemory,
                        GameEventSO* turnEndEvent) override;

    void Attach(OutsideSeats* seats) { seats_ = seats; }

    static void Register(engine::TypeRegistry& registry);

private:
    OutsideSeats* seats_ = nullptr;
};
