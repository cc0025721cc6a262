#include "ai/expert/Playout.h"

namespace expert {

namespace {

inline int NumberAfter(int tile, int endValue) {
    const TilePips p = kTilePips[static_cast<size_t>(tile)];
    return endValue == p.hi ? p.lo : p.hi;
}

inline bool Has(uint8_t numbers, int n) { return n >= 0 && (numbers >> n) & 1; }

inline int DistinctNumbers(TileMask hand) {
    int count = 0;
    for (int n = 0; n <= 6; ++n) count += (hand & kNumberTiles[static_cast<size_t>(n)]) != 0;
    return count;
}

}  // namespace

Move PlayoutRound::HeuristicMove() const {
    const int seat = round.seat;
    const TileMask hand = round.hands[static_cast<size_t>(seat)];
    const uint8_t partnerOffered = offered[static_cast<size_t>((seat + 2) & 3)];
    const uint8_t partnerLacks = lacks[static_cast<size_t>((seat + 2) & 3)];
    const uint8_t nextLacks = lacks[static_cast<size_t>((seat + 1) & 3)];
    const uint8_t nextOffered = offered[static_cast<size_t>((seat + 1) & 3)];
    const uint8_t lastLacks = lacks[static_cast<size_t>((seat + 3) & 3)];
    const bool emptyLine = round.lastPlayer < 0;

    Move best;
    int bestScore = -1'000'000;
    Move moves[14];
    const int count = round.LegalMoves(moves);
    for (int i = 0; i < count; ++i) {
        const Move m = moves[i];
        const int e = m.end;
        if (e == 1 && (emptyLine || round.ends[0] == round.ends[1])) continue;  // the same as on end 0
        const TileMask rest = hand & ~Bit(m.tile);
        const int shown = emptyLine ? kTilePips[static_cast<size_t>(m.tile)].hi : NumberAfter(m.tile, round.ends[static_cast<size_t>(e)]);
        const int other = emptyLine ? kTilePips[static_cast<size_t>(m.tile)].lo : round.ends[static_cast<size_t>(1 - e)];
        int score = Pips(m.tile) + 3 * DistinctNumbers(rest);
        if (kDoubles & Bit(m.tile)) score += 8;
        score += 2 * std::popcount(rest & (kNumberTiles[static_cast<size_t>(shown)] | kNumberTiles[static_cast<size_t>(other)]));
        if (Has(partnerOffered, shown)) score += 4;
        if (Has(partnerLacks, shown)) score -= 4;
        if (Has(nextLacks, shown)) score += Has(nextLacks, other) ? 10 : 5;
        if (Has(nextOffered, shown)) score -= 3;
        if (Has(lastLacks, shown)) score += 2;
        if (score > bestScore) {
            bestScore = score;
            best = m;
        }
    }
    return best;
}

void PlayoutRound::Play(Move move, const RoundRules& rules) {
    const int seat = round.seat;
    const bool emptyLine = round.lastPlayer < 0;
    round.Play(move, rules);
    offered[static_cast<size_t>(seat)] |=
        emptyLine ? NumbersOf(move.tile) : uint8_t(1u << round.ends[static_cast<size_t>(move.end)]);
}

void PlayoutRound::Pass(const RoundRules& rules) {
    const int seat = round.seat;
    for (int8_t e : round.ends)
        if (e >= 0) lacks[static_cast<size_t>(seat)] |= uint8_t(1u << e);
    round.Pass(rules);
}

void PlayoutRound::PlayOut(PlayoutPolicy policy, const RoundRules& rules, SearchRandom& random) {
    while (!round.Over()) {
        if (!round.Playable()) {
            Pass(rules);
            continue;
        }
        if (policy == PlayoutPolicy::Heuristic) {
            Play(HeuristicMove(), rules);
        } else {
            Move moves[14];
            const int count = round.LegalMoves(moves);
            Play(moves[random.Below(count)], rules);
        }
    }
}

}  // namespace expert
