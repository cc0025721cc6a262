/*
 * Rebuilds the public side of a round by applying its moves in order, stopping at the first one
 * that breaks a check. Each turn is tested against the state left by the turns before it, then
 * folded into the masks and the running round. The result is finally compared with what the
 * observing seat sees. On false, out may hold a partial replay.
 */
#include "ai/expert/RoundObservation.h"

namespace expert {

bool ReplayPublicRound(const RoundObservation& observation, PublicRound& out) {
    out = PublicRound{};
    if (observation.seat < 0 || observation.seat > 3 || (observation.hand & ~kAllTiles)) return false;
    const std::vector<ObservedTurn>& turns = observation.turns;
    CompactRound& round = out.round;
    // The first turn names the opener. With no turns the observer is the opener and its ends are
    // copied, so the comparison after the loop holds by itself.
    round.seat = int8_t(turns.empty() ? observation.seat : turns.front().seat);
    round.ends = turns.empty() ? observation.ends : std::array<int8_t, 2>{-1, -1};
    round.scores = observation.scores;
    std::array<int, 4> played{};
    for (const ObservedTurn& turn : turns) {
        if (turn.seat != round.seat) return false;
        // Taken before the move changes the ends: ends 2 and 5 give 4 | 32 = 36, so a pass marks
        // both numbers as lacking.
        const uint8_t showing =
            uint8_t((round.ends[0] >= 0 ? 1u << round.ends[0] : 0u) | (round.ends[1] >= 0 ? 1u << round.ends[1] : 0u));
        if (turn.IsPass()) {
            if (round.lastPlayer < 0) return false;  // the opener always plays
            out.lacks[static_cast<size_t>(turn.seat)] |= showing;
            round.NotePass(observation.rules, nullptr);
        } else {
            const bool first = round.lastPlayer < 0;
            if (turn.tile >= kTileCount || turn.end < 0 || turn.end > 1) return false;
            if ((out.played | observation.hand) & Bit(turn.tile)) return false;
            if (!first && !(FittingTiles(round.ends[static_cast<size_t>(turn.end)]) & Bit(turn.tile))) return false;
            round.Place(Move{turn.tile, turn.end});
            round.NotePlay(observation.rules, nullptr);
            out.played |= Bit(turn.tile);
            ++played[static_cast<size_t>(turn.seat)];
            // The end is read after Place, so it is the newly open number: a 3-5 laid on a 3
            // records 5.
            out.offered[static_cast<size_t>(turn.seat)] |=
                first ? NumbersOf(turn.tile) : uint8_t(1u << round.ends[static_cast<size_t>(turn.end)]);
        }
        round.seat = int8_t((round.seat + 1) & 3);
    }
    // What was replayed must be what the table shows.
    if (round.seat != observation.seat || round.ends != observation.ends) return false;
    // Hands start at seven tiles, so a seat that played three must show 4.
    for (int s = 0; s < 4; ++s)
        if (observation.counts[static_cast<size_t>(s)] != 7 - played[static_cast<size_t>(s)]) return false;
    if (std::popcount(observation.hand) != observation.counts[static_cast<size_t>(observation.seat)]) return false;
    // Bonuses of the replayed moves are already in the observed scores.
    round.scores = observation.scores;
    round.gained = {0, 0};
    return true;
}

}  // namespace expert
