/*
 * Keeps a log of the round's plays and passes, and joins it with the current ends and hand sizes
 * to build one seat's observation. Each entry takes its seat from the turn order at the moment of
 * recording, so recording must come before the turn moves on. StartRound has to run at each deal,
 * or the previous round's moves would stay in the log.
 */
#include "ai/expert/PublicRoundRecordSO.h"

#include <string>

#include "model/DominoesRuntimeSetSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"
#include "model/TurnOrderRecordSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void PublicRoundRecordSO::StartRound() { turns_.clear(); }

void PublicRoundRecordSO::RecordPlay(TurnPlayDecision turnPlayDecision) {
    const DominoTileValues* tile = turnPlayDecision.DominoTile();
    // Stays -1 when the decision's side is not one of the first two, which rejects the play below.
    int end = -1;
    for (size_t i = 0; i < tableSides.size() && i < 2; ++i)
        if (tableSides[i] == turnPlayDecision.TableSide()) end = static_cast<int>(i);
    const int seat = CurrentSeat();
    if (!tile || end < 0 || seat < 0) {
        GetWorld().GetLog().Error("PublicRoundRecordSO \"" + Id() +
                                  "\": a play without a tile, an end or a seat is not recorded.");
        return;
    }
    turns_.push_back(
        {int8_t(seat), int8_t(expert::TileIndex(tile_numbers::First(tile), tile_numbers::Second(tile))), int8_t(end)});
}

void PublicRoundRecordSO::RecordPass() {
    const int seat = CurrentSeat();
    if (seat < 0) return;
    // A tile of -1 marks a pass; the end of 0 is only a filler.
    turns_.push_back({int8_t(seat), -1, 0});
}

int PublicRoundRecordSO::SeatIndex(const PlayerSeatEnumSO* seat) const {
    for (size_t i = 0; i < seats.size(); ++i)
        if (seats[i] == seat) return static_cast<int>(i);
    return -1;
}

int PublicRoundRecordSO::CurrentSeat() const {
    return turnOrderRecord ? SeatIndex(turnOrderRecord->currentTurnPlayer) : -1;
}

// Ends and hand sizes are read live, while the moves are copied from the log, so `out` does not
// change with later turns. A bad tile is found after `out` has been partly written, so its
// contents count only when this returns true.
bool PublicRoundRecordSO::Observe(int seat, const DominoesRuntimeSetSO& hand, expert::RoundObservation& out,
                                  std::string& error) const {
    // The fixed-size loops below index these lists without further checks.
    if (seats.size() != 4 || hands.size() != 4 || tableSides.size() != 2) {
        error = "needs four seats, four hands and two table sides";
        return false;
    }
    if (seat < 0 || seat > 3) {
        error = "the seat is not one of the four";
        return false;
    }
    out.seat = seat;
    out.hand = 0;
    for (const DominoTileValues* t : hand.items) {
        const int a = tile_numbers::First(t), b = tile_numbers::Second(t);
        // Checked before the numbers are turned into a tile index and a bit, which make sense only
        // for 0 to 6.
        if (a < 0 || a > 6 || b < 0 || b > 6) {
            error = "the hand holds a tile that is not of the double-six set";
            return false;
        }
        out.hand |= expert::Bit(expert::TileIndex(a, b));
    }
    for (size_t i = 0; i < 2; ++i) {
        const int v = tableSides[i]->tableSideValue.Value();
        // Values from -2 to 6 pass through unchanged and anything else becomes -1, so 7 gives -1
        // while -2 stays -2.
        out.ends[i] = int8_t(v < -2 ? -1 : v > 6 ? -1 : v);
    }
    // A missing hand counts as holding no tiles.
    for (size_t i = 0; i < 4; ++i) out.counts[i] = int8_t(hands[i] ? hands[i]->ItemsCount() : 0);
    out.turns = turns_;
    return true;
}

// Reports the first gap found. An empty list passes, since only null entries are looked for;
// Observe checks the sizes.
const char* PublicRoundRecordSO::MissingReference() const {
    if (!turnOrderRecord) return "turnOrderRecord";
    for (const auto* s : seats)
        if (!s) return "seats";
    for (const auto* h : hands)
        if (!h) return "hands";
    for (const auto* t : tableSides)
        if (!t) return "tableSides";
    return nullptr;
}

void PublicRoundRecordSO::Register(engine::TypeRegistry& registry) {
    using Self = PublicRoundRecordSO;
    registry.Asset<Self>("PublicRoundRecordSO")
        .Field("seats", &Self::seats)
        .Field("hands", &Self::hands)
        .Field("tableSides", &Self::tableSides)
        .Field("turnOrderRecord", &Self::turnOrderRecord)
        .Operation("StartRound", &Self::StartRound)
        .Operation("RecordPlay", &Self::RecordPlay)
        .Operation("RecordPass", &Self::RecordPass);
}
