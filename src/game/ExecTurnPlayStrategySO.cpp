/*
 * Lists the hand's legal moves, lets an outside program pick one if the seat has a program, and
 * completes the turn with the picked move. The program gets the seat's view of the match as one
 * JSON object and names a tile and an end, which a callback maps back to an index in the list. The
 * list is thus both part of the question and the check on the answer, and its first entry is the
 * choice when there is no program.
 */
#include "game/ExecTurnPlayStrategySO.h"

#include <nlohmann/json.hpp>

#include "ai/ComputerTurn.h"
#include "ai/expert/PublicRoundRecordSO.h"
#include "game/MatchTraceSO.h"
#include "game/OutsideSeats.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"
#include "model/Variables.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace {

struct LegalMove {
    DominoTileValues* tile;
    size_t end;
};

}  // namespace

void ExecTurnPlayStrategySO::handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO*,
                                            GameEventSO* turnEndEvent) {
    // The legal moves in hand order, each end once: an end showing the same
    // number as an earlier one, or any end before the first tile, gives the
    // same position, so only the first such end is listed (both are accepted).
    const bool firstTile = tableSides.size() < 2 || tableSides[0]->tableSideValue.Value() < 0;
    std::vector<LegalMove> legal;
    for (DominoTileValues* tile : playerHand->items) {
        for (size_t e = 0; e < tableSides.size(); ++e) {
            const int number = tableSides[e]->tableSideValue.Value();
            if (!tile_numbers::HasValue(tile, number)) continue;
            // Ends 5 and 5 list a 5-3 tile once, at end 0; ends 5 and 2 list a 5-2 tile twice, at
            // end 0 and at end 1.
            if (e > 0 && (firstTile || tableSides[0]->tableSideValue.Value() == number)) continue;
            legal.push_back({tile, e});
        }
    }
    if (legal.empty()) {
        GetWorld().GetLog().Error("\"" + Id() + "\": no playable tile in the hand; the turn ends without a play.");
        // No decision is announced on this path, but the event must still be raised, or nothing
        // here would end the turn.
        if (turnEndEvent) turnEndEvent->Raise();
        return;
    }

    int chosen = 0;
    OutsidePlayer* player = seats_ && matchTrace ? seats_->Player(matchTrace->SeatIndex(seat)) : nullptr;
    if (player) {
        const int seatIndex = matchTrace->SeatIndex(seat);
        const std::array<int, 2> scores = matchTrace->Scores();
        // ordered_json keeps the keys in the order they are added, so the same position gives the
        // same text.
        nlohmann::ordered_json question;
        question["type"] = "decide";
        question["seat"] = seatIndex;
        question["team"] = seatIndex % 2 == 0 ? "A" : "B";
        nlohmann::ordered_json hand = nlohmann::ordered_json::array();
        for (DominoTileValues* tile : playerHand->items) hand.push_back(tile_numbers::Values(tile).ToString());
        question["hand"] = std::move(hand);
        nlohmann::ordered_json ends = nlohmann::ordered_json::array();
        // Before the first tile the array stays empty, so that a side's negative number is not
        // sent as if it were an end.
        if (!firstTile)
            for (TableSideEnumSO* side : tableSides) ends.push_back(side->tableSideValue.Value());
        question["ends"] = std::move(ends);
        nlohmann::ordered_json counts = nlohmann::ordered_json::array();
        for (DominoesRuntimeSetSO* h : matchTrace->hands) counts.push_back(h->items.size());
        question["counts"] = std::move(counts);
        // This round's moves in order, from the public record every seat sees.
        nlohmann::ordered_json plays = nlohmann::ordered_json::array();
        if (roundRecord)
            for (const expert::ObservedTurn& turn : roundRecord->Turns()) {
                nlohmann::ordered_json move;
                move["seat"] = turn.seat;
                if (turn.IsPass()) {
                    move["pass"] = true;
                } else {
                    const expert::TilePips pips = expert::kTilePips[static_cast<size_t>(turn.tile)];
                    move["tile"] = DominoValues(pips.hi, pips.lo).ToString();
                    move["end"] = turn.end;
                }
                plays.push_back(std::move(move));
            }
        question["plays"] = std::move(plays);
        question["scores"] = {{"A", scores[0]}, {"B", scores[1]}};
        question["target"] = winningScore ? winningScore->Value() : 0;
        question["round"] = matchTrace->Round();
        nlohmann::ordered_json moves = nlohmann::ordered_json::array();
        for (const LegalMove& m : legal)
            moves.push_back({{"tile", tile_numbers::Values(m.tile).ToString()}, {"end", static_cast<int>(m.end)}});
        question["legal"] = std::move(moves);

        // The callback gives an index into legal, or -1 when the tile and end fit no listed move;
        // the tile text must be written just as in the question. It refers to locals of this
        // method, so it must not be called after the method has returned.
        chosen = player->Decide(question.dump(), [&](const std::string& tile, long long end) {
            if (end < 0 || static_cast<size_t>(end) >= tableSides.size()) return -1;
            const int number = tableSides[static_cast<size_t>(end)]->tableSideValue.Value();
            for (size_t i = 0; i < legal.size(); ++i) {
                if (tile_numbers::Values(legal[i].tile).ToString() != tile ||
                    !tile_numbers::HasValue(legal[i].tile, number))
                    continue;
                // The listed move that gives the same position as the answer.
                const int listed = tableSides[legal[i].end]->tableSideValue.Value();
                // With both ends showing 5, a 5-3 tile is listed at end 0 only, yet an answer with
                // end 1 matches because the listed end shows 5 too. With ends 5 and 2, a 5-2 tile
                // answered with end 1 passes over the entry for end 0, as 5 is not 2, and takes
                // the next.
                if (static_cast<size_t>(end) == legal[i].end || firstTile || listed == number)
                    return static_cast<int>(i);
            }
            return -1;
        });
    }
    // chosen has to be a valid index here; its start value 0 is one because an empty list has
    // returned above.
    const LegalMove& move = legal[static_cast<size_t>(chosen)];
    CompleteComputerTurn(onTurnPlayDecided, TurnPlayDecision(move.tile, tableSides[move.end]), playerHand,
                         turnEndEvent);
}

void ExecTurnPlayStrategySO::Register(engine::TypeRegistry& registry) {
    using Self = ExecTurnPlayStrategySO;
    registry.Asset<Self>("ExecTurnPlayStrategySO")
        .Base<TableSidesTurnPlayStrategySO>()
        .Field("seat", &Self::seat)
        .Field("matchTrace", &Self::matchTrace)
        .Field("winningScore", &Self::winningScore)
        .Field("roundRecord", &Self::roundRecord);
}
