/*
 * Plays a round to its end while noting which numbers each seat has passed on and which its plays
 * left showing. PlayOut passes when nothing fits, plays a forced move at once, and otherwise asks
 * HeuristicMove or draws a legal move. Moves must go through this type's Play and Pass, not
 * straight to the compact round, or the heuristic loses what the seats have shown.
 */
#include "ai/expert/Playout.h"

namespace expert {

namespace {

// A closed or empty end can be negative, and shifting by a negative count is undefined, so that
// case is answered first.
inline bool Has(uint8_t numbers, int n) { return n >= 0 && (numbers >> n) & 1; }

}  // namespace

// Scores each fitting tile at each end worth trying and keeps the highest. If nothing fits, the
// default Move comes back, so callers check for a fit first.
Move PlayoutRound::HeuristicMove(bool informed) const {
    const int seat = round.seat;
    const TileMask hand = round.hands[static_cast<size_t>(seat)];
    // Seats wrap modulo four: for seat 3 the partner is (3 + 2) & 3 = 1 and the next opponent is
    // (3 + 1) & 3 = 0.
    const uint8_t partnerOffered = offered[static_cast<size_t>((seat + 2) & 3)];
    const uint8_t partnerLacks = lacks[static_cast<size_t>((seat + 2) & 3)];
    const uint8_t nextLacks = lacks[static_cast<size_t>((seat + 1) & 3)];
    const uint8_t nextOffered = offered[static_cast<size_t>((seat + 1) & 3)];
    const uint8_t lastLacks = lacks[static_cast<size_t>((seat + 3) & 3)];
    const bool emptyLine = round.lastPlayer < 0;
    // A number leaves the hand with a tile only when that tile is its last.
    int distinct = 0;
    for (int n = 0; n <= 6; ++n) distinct += (hand & kNumberTiles[static_cast<size_t>(n)]) != 0;

    Move best;
    int bestScore = -1'000'000;
    // On an empty line, or with both ends alike, end 1 gives what end 0 gives.
    const int endsToTry = emptyLine || round.ends[0] == round.ends[1] ? 1 : 2;
    for (int e = 0; e < endsToTry; ++e) {
        const int endValue = round.ends[static_cast<size_t>(e)];
        // Clearing the lowest set bit each time visits the tiles in rising index order.
        for (TileMask tiles = hand & FittingTiles(endValue); tiles; tiles &= tiles - 1) {
            const int t = std::countr_zero(tiles);
            const TilePips pips = kTilePips[static_cast<size_t>(t)];
            const TileMask rest = hand & ~Bit(t);
            // The half that does not touch the line becomes the new open number: 6-4 on an end of
            // 4 shows 6. A double shows its own number again.
            const int shown = emptyLine ? pips.hi : (endValue == pips.hi ? pips.lo : pips.hi);
            const int other = emptyLine ? pips.lo : round.ends[static_cast<size_t>(1 - e)];
            const int lost = (hand & kNumberTiles[static_cast<size_t>(pips.hi)]) == Bit(t) ? 1 : 0;
            const int lostToo =
                pips.lo != pips.hi && (hand & kNumberTiles[static_cast<size_t>(pips.lo)]) == Bit(t) ? 1 : 0;
            // With 6-4 and 4-1 in hand there are three distinct numbers. Playing 6-4 loses the 6
            // but not the 4, so this gives 6 + 4 + 3 * (3 - 1) = 16.
            int score = pips.hi + pips.lo + 3 * (distinct - lost - lostToo);
            if (pips.hi == pips.lo) score += 8;
            // The two masks are joined before counting, so a remaining tile that fits both ends
            // counts once.
            score += 2 * CountTiles(rest & (kNumberTiles[static_cast<size_t>(shown)] |
                                            kNumberTiles[static_cast<size_t>(other)]));
            if (Has(partnerOffered, shown)) score += 4;
            if (Has(partnerLacks, shown)) score -= 4;
            // The larger bonus applies when the next opponent has passed on both numbers that
            // would be open.
            if (Has(nextLacks, shown)) score += Has(nextLacks, other) ? 10 : 5;
            if (Has(nextOffered, shown)) score -= 3;
            if (Has(lastLacks, shown)) score += 2;
            if (informed) {
                // What the dealt hands hold, in a playout where they are known.
                const TileMask open = FittingTiles(shown) | FittingTiles(other);
                const TileMask nextHand = round.hands[static_cast<size_t>((seat + 1) & 3)];
                const TileMask partnerHand = round.hands[static_cast<size_t>((seat + 2) & 3)];
                if (!(nextHand & open)) score += 8;  // the next opponent must pass
                if (partnerHand & open) score += 3;
                score += CountTiles(partnerHand & FittingTiles(shown)) - CountTiles(nextHand & FittingTiles(shown));
            }
            // Ties go to the lower tile, end 0 first, as the legal moves list them.
            if (score > bestScore || (score == bestScore && (t < best.tile))) {
                bestScore = score;
                best = Move{int8_t(t), int8_t(e)};
            }
        }
    }
    return best;
}

// The seat and the empty-line test are taken before round.Play changes them, but the end is read
// after it, when it holds the new number. An opening 6-4 offers both 6 and 4; the same tile laid
// on a 4 offers only 6.
void PlayoutRound::Play(Move move, const RoundRules& rules) {
    const int seat = round.seat;
    const bool emptyLine = round.lastPlayer < 0;
    round.Play(move, rules);
    offered[static_cast<size_t>(seat)] |=
        emptyLine ? NumbersOf(move.tile) : uint8_t(1u << round.ends[static_cast<size_t>(move.end)]);
}

// A pass shows that the seat holds neither open number: with ends 5 and 2, bits 5 and 2 are set.
// This must happen before round.Pass, while the round still names the passing seat.
void PlayoutRound::Pass(const RoundRules& rules) {
    const int seat = round.seat;
    for (int8_t e : round.ends)
        if (e >= 0) lacks[static_cast<size_t>(seat)] |= uint8_t(1u << e);
    round.Pass(rules);
}

void PlayoutRound::PlayOut(PlayoutPolicy policy, const RoundRules& rules, SearchRandom& random) {
    while (!round.Over()) {
        const TileMask hand = round.hands[static_cast<size_t>(round.seat)];
        const TileMask fit0 = hand & FittingTiles(round.ends[0]), fit1 = hand & FittingTiles(round.ends[1]);
        if (!(fit0 | fit1)) {
            Pass(rules);
            continue;
        }
        // One tile that fits one end only: nothing to weigh (late in a round, most turns).
        const TileMask fits = fit0 | fit1;
        // The first test holds when a single tile fits. The second rules out a tile that fits both
        // ends, such as 4-2 on ends 4 and 2, where the choice of end still matters.
        if (!(fits & (fits - 1)) && !(fit0 && fit1)) {
            Play(Move{int8_t(std::countr_zero(fits)), int8_t(fit0 ? 0 : 1)}, rules);
            continue;
        }
        // Only the Random policy draws from `random`; the other two play the same deal the same
        // way each time.
        if (policy != PlayoutPolicy::Random) {
            Play(HeuristicMove(policy == PlayoutPolicy::Informed), rules);
        } else {
            Move moves[14];
            const int count = round.LegalMoves(moves);
            Play(moves[random.Below(count)], rules);
        }
    }
}

}  // namespace expert
