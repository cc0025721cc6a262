#pragma once

#include <vector>

#include "ai/expert/RoundObservation.h"
#include "model/TurnPlayDecision.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class DominoesRuntimeSetSO;
class PlayerSeatEnumSO;
class TableSideEnumSO;
class TurnOrderRecordSO;

// The round as the whole table sees it: every seat's plays and passes in
// order, the open ends and how many tiles each hand holds. The computer
// players that reason from what a seat may know (the search player, the
// hint) build their observations here; nothing in it is hidden from a seat.
class PublicRoundRecordSO : public engine::DataAsset {
public:
    // At the deal: a new round with no moves.
    void StartRound();
    // A play, before the table lays it (the turn record still names the seat).
    void RecordPlay(TurnPlayDecision turnPlayDecision);
    void RecordPass();

    // The index of a seat in `seats`, -1 if it is not one.
    int SeatIndex(const PlayerSeatEnumSO* seat) const;
    // The seat whose turn it is, -1 if none.
    int CurrentSeat() const;
    // The observation of seat `seat` holding `hand`: its hand, this round's
    // moves, the ends and the hands' sizes; scores and rules are the caller's.
    // False (with `error` saying why) when the record cannot describe a table.
    bool Observe(int seat, const DominoesRuntimeSetSO& hand, expert::RoundObservation& out, std::string& error) const;

    const std::vector<expert::ObservedTurn>& Turns() const { return turns_; }
    const std::vector<TableSideEnumSO*>& TableSides() const { return tableSides; }
    // The name of a reference field the record needs but was not given, or null.
    const char* MissingReference() const;

    static void Register(engine::TypeRegistry& registry);

private:
    std::vector<PlayerSeatEnumSO*> seats;      // the four seats, in the order of play
    std::vector<DominoesRuntimeSetSO*> hands;  // their hands, read only for their sizes
    std::vector<TableSideEnumSO*> tableSides;  // the two open ends
    TurnOrderRecordSO* turnOrderRecord = nullptr;

    std::vector<expert::ObservedTurn> turns_;
};
