/*
 * Chooses a move by trying each candidate on many random deals of the unseen tiles and taking the
 * one with the best total result. The observation is first replayed into a base position, which
 * gives the candidates and the limits for the sampler. Each sample then deals the hidden hands
 * once, plays every surviving candidate on that same deal to a finish and adds up its utility.
 * When the record does not fit together, a heuristic move replaces the search; with one candidate
 * or none, neither is needed.
 */
#include "ai/expert/ExpertSearch.h"

#include <algorithm>
#include <chrono>

#include "ai/expert/DealSampler.h"

namespace expert {

namespace {

// The distinct moves: on an empty line, or with both ends showing the same
// number, the two ends give the same position, so end 1 is left out.
int DistinctMoves(const CompactRound& round, Move* out) {
    Move all[14];
    const int count = round.LegalMoves(all);
    const bool sameEnds = round.lastPlayer < 0 || round.ends[0] == round.ends[1];
    int n = 0;
    // No tile is lost: in these positions both ends take the same tiles, so each one dropped at
    // end 1 is also listed at end 0.
    for (int i = 0; i < count; ++i)
        if (!(sameEnds && all[i].end == 1)) out[n++] = all[i];
    return n;
}

double Utility(const CompactRound& round, int team, double matchWinWeight, const MatchWinChances* chances) {
    if (chances) {
        const size_t own = static_cast<size_t>(team), other = 1 - own;
        if (round.matchWon) return TeamOf(round.winner) == team ? 1 : 0;
        // The scores already include this round's points and bonuses, so gained is not added
        // again.
        return chances->Chance(round.scores[own], round.scores[other]);
    }
    double value = round.gained[static_cast<size_t>(team)] - round.gained[static_cast<size_t>(1 - team)];
    if (round.matchWon) value += TeamOf(round.winner) == team ? matchWinWeight : -matchWinWeight;
    return value;
}

}  // namespace

uint64_t DecisionSeed(const RoundObservation& o, uint64_t salt) {
    uint64_t h = MixHash(0x5EA5C4ull, salt);
    h = MixHash(h, static_cast<uint64_t>(o.seat));
    h = MixHash(h, o.hand);
    // Going through uint8_t keeps a negative end in its own byte: -1 becomes 255. Widened
    // directly, its sign bits would overwrite the other end's byte.
    h = MixHash(h, static_cast<uint64_t>(static_cast<uint8_t>(o.ends[0])) << 8 | static_cast<uint8_t>(o.ends[1]));
    for (int8_t c : o.counts) h = MixHash(h, static_cast<uint64_t>(c));
    for (const ObservedTurn& t : o.turns)
        h = MixHash(h, static_cast<uint64_t>(t.seat) << 16 | static_cast<uint64_t>(static_cast<uint8_t>(t.tile)) << 8 |
                           static_cast<uint8_t>(t.end));
    for (int16_t s : o.scores) h = MixHash(h, static_cast<uint64_t>(static_cast<uint16_t>(s)));
    return h;
}

Move ChooseMove(const RoundObservation& observation, const SearchSettings& settings, SearchReport* report) {
    SearchReport local;
    SearchReport& out = report ? *report : local;
    out = SearchReport{};

    PublicRound known;
    const bool consistent = ReplayPublicRound(observation, known);
    PlayoutRound base;
    base.round = known.round;
    base.lacks = known.lacks;
    base.offered = known.offered;
    if (!consistent) {
        // Only what the table shows now: the hand and the ends.
        base = PlayoutRound{};
        base.round.seat = int8_t(observation.seat);
        base.round.ends = observation.ends;
        // A negative end means an empty line, and lastPlayer = -1 makes Place lay the first tile
        // in the centre. Otherwise the seat before this one stands in as the last player, such as
        // seat 3 for seat 0.
        base.round.lastPlayer = observation.ends[0] < 0 ? int8_t(-1) : int8_t((observation.seat + 3) & 3);
        base.round.scores = observation.scores;
        out.inconsistent = true;
    }
    // This must come before DistinctMoves, which reads the hand of the seat to move.
    base.round.hands[static_cast<size_t>(observation.seat)] = observation.hand;

    Move candidates[14];
    const int count = DistinctMoves(base.round, candidates);
    out.candidates = count;
    // The default move has tile -1: nothing can be played.
    if (count == 0) return Move{};
    if (count == 1) return candidates[0];

    std::array<int, 3> seats{}, counts{};
    std::array<uint8_t, 3> lacks{};
    for (int i = 0; i < 3; ++i) {
        // The other seats in turn order: for seat 2 they are 3, 0 and 1. The three arrays share
        // this order, which the sampler relies on.
        const int s = (observation.seat + 1 + i) & 3;
        seats[static_cast<size_t>(i)] = s;
        counts[static_cast<size_t>(i)] = observation.counts[static_cast<size_t>(s)];
        lacks[static_cast<size_t>(i)] = known.lacks[static_cast<size_t>(s)];
    }
    const TileMask hidden = kAllTiles & ~known.played & ~observation.hand;
    DealSampler sampler;
    if (!consistent || !sampler.Prepare(hidden, seats, counts, lacks)) {
        out.inconsistent = true;
        return base.HeuristicMove();
    }

    out.searched = true;
    SearchRandom random(DecisionSeed(observation, settings.salt));
    const int team = TeamOf(observation.seat);
    // A chance table made for another winning score would misjudge these scores, so Utility then
    // falls back to points gained plus the match weight.
    const MatchWinChances* chances =
        settings.matchChances && settings.matchChances->WinningScore() == observation.rules.matchWinningScore
            ? settings.matchChances
            : nullptr;
    double totals[14] = {};
    bool alive[14];
    for (int c = 0; c < count; ++c) alive[c] = true;
    // With 200 samples, 8 candidates and keepAfterHalf at 3, the cut comes at sample 100. The
    // value -1 never equals a sample number, so it means no cut.
    const int cutAt = settings.keepAfterHalf > 0 && count > settings.keepAfterHalf ? settings.samples / 2 : -1;
    const auto start = std::chrono::steady_clock::now();
    for (int s = 0; s < settings.samples; ++s) {
        if (s == cutAt) {
            // Halfway: only the best few candidates go on (the same ones for
            // the same observation); the others are too far behind to catch up.
            double order[14];
            // A copy is sorted because totals must stay matched to candidates by index.
            for (int c = 0; c < count; ++c) order[c] = totals[c];
            std::sort(order, order + count, [](double a, double b) { return a > b; });
            const double bar = order[settings.keepAfterHalf - 1];
            int kept = 0;
            for (int c = 0; c < count; ++c) {
                alive[c] = totals[c] >= bar && kept < settings.keepAfterHalf;
                kept += alive[c];
            }
        }
        PlayoutRound dealt = base;
        sampler.Sample(random, dealt.round.hands);
        // One seed is drawn per deal, whatever the number of candidates, and the playouts use
        // their own generators. Dropping candidates therefore does not change the deals that
        // follow.
        const uint64_t playoutSeed = random.Next();
        for (int c = 0; c < count; ++c) {
            if (!alive[c]) continue;
            PlayoutRound line = dealt;
            SearchRandom playoutRandom(playoutSeed);  // the same chances for every candidate
            line.Play(candidates[c], observation.rules);
            line.PlayOut(settings.policy, observation.rules, playoutRandom);
            totals[c] += Utility(line.round, team, settings.matchWinWeight, chances);
        }
        ++out.samples;
        // The clock is read after every eighth sample, so a small budget still gets 8 deals if
        // that many were asked for.
        if ((s & 7) == 7 &&
            std::chrono::steady_clock::now() - start > std::chrono::microseconds(settings.timeBudgetMicroseconds)) {
            out.budgetHit = true;
            break;
        }
    }
    int best = -1;
    // Survivors have played the same number of deals, so their totals compare directly, while a
    // dropped one's total covers fewer. On a tie the earlier candidate stays.
    for (int c = 0; c < count; ++c)
        if (alive[c] && (best < 0 || totals[c] > totals[best])) best = c;
    for (int c = 0; c < count; ++c) {
        // A candidate dropped halfway was played out on the first half only.
        const int played = alive[c] || cutAt < 0 ? out.samples : std::min(cutAt, out.samples);
        out.moves[static_cast<size_t>(c)] = candidates[c];
        out.means[static_cast<size_t>(c)] = played > 0 ? totals[c] / played : 0.0;
    }
    return candidates[best];
}

}  // namespace expert
