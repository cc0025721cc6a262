/*
 * Plays a round of dominoes on bit-set hands: it lists legal moves, applies a move or a pass, and
 * settles bonuses, the round's end and the scores. A turn runs in a fixed order: the tile is
 * placed, the play or pass is noted, then the turn ends. Placing needs the lastPlayer from before
 * the play, while ending the turn needs the new one. Bonuses and round points are added to scores
 * and gained together, so the two move in step.
 */
#include "ai/expert/CompactRound.h"

namespace expert {

CompactRound CompactRound::Start(const std::array<TileMask, 4>& dealt, int opener, bool firstOfMatch,
                                 std::array<int16_t, 2> teamScores) {
    CompactRound round;
    round.hands = dealt;
    round.seat = int8_t(opener);
    // With -2 FittingTiles offers only the double six and with -1 every tile, so LegalMoves needs
    // no special case for the opening.
    round.ends = firstOfMatch ? std::array<int8_t, 2>{-2, -2} : std::array<int8_t, 2>{-1, -1};
    round.scores = teamScores;
    return round;
}

int CompactRound::DoubleSixHolder(const std::array<TileMask, 4>& dealt) {
    for (int s = 0; s < 4; ++s)
        if (dealt[static_cast<size_t>(s)] & Bit(kDoubleSix)) return s;
    return -1;
}

int CompactRound::LegalMoves(Move* out) const {
    int count = 0;
    const TileMask hand = hands[static_cast<size_t>(seat)];
    const TileMask fit[2] = {hand & FittingTiles(ends[0]), hand & FittingTiles(ends[1])};
    // A tile that fits both ends gives two moves. On an empty line that takes any tile, a hand of
    // seven fills 14 entries, and `out` must have room for them.
    for (TileMask tiles = fit[0] | fit[1]; tiles; tiles &= tiles - 1) {
        const int t = std::countr_zero(tiles);
        for (int e = 0; e < 2; ++e)
            if (fit[e] & Bit(t)) out[count++] = Move{int8_t(t), int8_t(e)};
    }
    return count;
}

void CompactRound::Play(Move move, const RoundRules& rules, BonusLog* log) {
    Place(move);
    NotePlay(rules, log);
    EndTurn(rules, log);
}

void CompactRound::Pass(const RoundRules& rules, BonusLog* log) {
    NotePass(rules, log);
    EndTurn(rules, log);
}

void CompactRound::Place(Move move) {
    const TilePips pips = kTilePips[static_cast<size_t>(move.tile)];
    hands[static_cast<size_t>(seat)] &= ~Bit(move.tile);
    if (lastPlayer < 0) {
        // The first tile goes to the centre: each end shows one of its numbers.
        ends = {pips.hi, pips.lo};
    } else {
        int8_t& e = ends[static_cast<size_t>(move.end)];
        // The joined number is covered and the tile's other one shows: 6-4 on an end of 4 leaves
        // 6, and a double leaves the number unchanged. A tile that does not fit would show its
        // higher number, so the move must be legal.
        e = e == pips.hi ? pips.lo : pips.hi;
    }
    lastTile = move.tile;
    lastEnd = move.end;
}

void CompactRound::NotePlay(const RoundRules& rules, BonusLog* log) {
    // A pass on the second turn and a play on the third give the opener's
    // team the opening-pass bonus.
    if (firstTurn) {
        firstTurn = false;
    } else if (secondTurn) {
        secondTurn = false;
    } else if (thirdTurn) {
        if (openingPassPending) {
            openingPassPending = false;
            // lastPlayer is still the opener here: the second turn was a pass, and this play is
            // recorded only below.
            Grant(Bonus::OpeningPass, lastPlayer, rules.openingPassBonus, rules, log);
        }
        thirdTurn = false;
    }
    passesInRow = 0;
    lastPlayer = seat;
}

void CompactRound::NotePass(const RoundRules& rules, BonusLog* log) {
    ++passesInRow;
    if (secondTurn) {
        openingPassPending = true;
        secondTurn = false;
    } else if (thirdTurn) {
        openingPassPending = false;
        thirdTurn = false;
    }
    if (passesInRow >= 3 && lastPlayer >= 0) Grant(Bonus::AllPass, lastPlayer, rules.allPassBonus, rules, log);
}

void CompactRound::Grant(Bonus kind, int seatOfTeam, int amount, const RoundRules& rules, BonusLog* log) {
    const size_t team = static_cast<size_t>(TeamOf(seatOfTeam));
    if (scores[team] >= rules.bonusLimitScore) return;
    scores[team] = int16_t(scores[team] + amount);
    gained[team] = int16_t(gained[team] + amount);
    if (log) log->Granted(kind, static_cast<int>(team), amount);
}

void CompactRound::EndTurn(const RoundRules& rules, BonusLog* log) {
    // The lastPlayer test keeps a pass by a seat with an empty mask from counting as going out.
    if (!hands[static_cast<size_t>(seat)] && lastPlayer == seat) {
        // With ends 3 and 5, a last tile 5-3 played on the 3 leaves 5 and 5: a capicua.
        const bool capicua = !(kDoubles & Bit(lastTile)) && ends[static_cast<size_t>(lastEnd)] == ends[1 - lastEnd];
        return Finish(capicua ? RoundEnd::Capicua : RoundEnd::Normal, seat, rules, log);
    }
    const TileMask open = FittingTiles(ends[0]) | FittingTiles(ends[1]);
    if ((hands[0] | hands[1] | hands[2] | hands[3]) & open) {
        seat = int8_t((seat + 1) & 3);
        return;
    }
    // Locked: of the seat that locked it and the next one, the lower pip
    // count wins; a tie goes to the seat that locked it.
    const int next = (seat + 1) & 3;
    const int winnerSeat =
        PipsOf(hands[static_cast<size_t>(next)]) < PipsOf(hands[static_cast<size_t>(seat)]) ? next : seat;
    Finish(RoundEnd::Locked, winnerSeat, rules, log);
}

void CompactRound::Finish(RoundEnd kind, int winnerSeat, const RoundRules& rules, BonusLog* log) {
    end = kind;
    winner = int8_t(winnerSeat);
    // After a lock the winner's own tiles and the partner's count too.
    points = int16_t(PipsOf(hands[0]) + PipsOf(hands[1]) + PipsOf(hands[2]) + PipsOf(hands[3]));
    const size_t team = static_cast<size_t>(TeamOf(winnerSeat));
    scores[team] = int16_t(scores[team] + points);
    gained[team] = int16_t(gained[team] + points);
    matchWon = scores[team] >= rules.matchWinningScore;
    // The capicua bonus is weighed after the round's points, against the new score.
    if (kind == RoundEnd::Capicua) Grant(Bonus::Capicua, winnerSeat, rules.capicuaBonus, rules, log);
}

}  // namespace expert
