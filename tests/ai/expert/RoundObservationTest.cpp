/*
 * Builds one observed round by hand and replays it move by move into what the whole table can
 * know. The first test checks the facts worked out from the moves: tiles played, numbers a seat
 * lacks, and the round's state. The second spoils a fresh copy of the same sample in one way per
 * case and expects the replay to return false. The sample must therefore stay consistent in
 * itself, or those refusals would prove nothing.
 */
#include "ai/expert/RoundObservation.h"

#include <gtest/gtest.h>

using expert::ObservedTurn;
using expert::RoundObservation;
using expert::TileIndex;

namespace {
// Seat 0 opened with 6-6 (match's first round), seat 1 played 6-3 on end 0,
// seat 2 passed on 3 and 6, seat 3 played 6-1 on end 1; seat 0 holds six tiles.
RoundObservation Sample() {
    RoundObservation o;
    o.seat = 0;
    o.hand = expert::Bit(TileIndex(3, 3)) | expert::Bit(TileIndex(1, 0)) | expert::Bit(TileIndex(5, 2)) |
             expert::Bit(TileIndex(4, 4)) | expert::Bit(TileIndex(2, 0)) | expert::Bit(TileIndex(5, 5));
    o.turns = {
        {0, int8_t(TileIndex(6, 6)), 0}, {1, int8_t(TileIndex(6, 3)), 0}, {2, -1, 0}, {3, int8_t(TileIndex(6, 1)), 1}};
    // 6-6 shows 6 and 6, 6-3 on end 0 makes it 3 and 6, and 6-1 on end 1 makes it 3 and 1.
    o.ends = {3, 1};
    // Seven tiles each, less one per play; seat 2 only passed and still has seven.
    o.counts = {6, 6, 7, 6};
    o.scores = {10, 30};
    return o;
}
}  // namespace

TEST(ReplayPublicRound, AddsUpTheLineThePassesAndTheBonusProgress) {
    expert::PublicRound known;
    ASSERT_TRUE(expert::ReplayPublicRound(Sample(), known));
    EXPECT_EQ(known.played, expert::Bit(TileIndex(6, 6)) | expert::Bit(TileIndex(6, 3)) | expert::Bit(TileIndex(6, 1)));
    // One bit per number: the pass came while 3 and 6 were showing, so bits 3 and 6 are set.
    EXPECT_EQ(known.lacks[2], uint8_t(1 << 3 | 1 << 6));
    EXPECT_EQ(known.offered[1], uint8_t(1 << 3));
    EXPECT_EQ(known.round.seat, 0);
    EXPECT_EQ(known.round.lastPlayer, 3);
    // The opener's team got the opening-pass bonus at seat 3's play; it is
    // already in the observed scores, not added again.
    EXPECT_FALSE(known.round.thirdTurn);
    EXPECT_EQ(known.round.scores, (std::array<int16_t, 2>{10, 30}));
    EXPECT_EQ(known.round.gained, (std::array<int16_t, 2>{0, 0}));
}

TEST(ReplayPublicRound, RefusesMovesThatDoNotAddUp) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*spoil)(RoundObservation&);
    };
    const Case cases[] = {
        {"a tile played twice", [](RoundObservation& o) { o.turns[3].tile = int8_t(TileIndex(6, 3)); }},
        {"a played tile still in hand", [](RoundObservation& o) { o.hand |= expert::Bit(TileIndex(6, 1)); }},
        {"a tile that does not fit its end", [](RoundObservation& o) { o.turns[3].tile = int8_t(TileIndex(5, 4)); }},
        {"a seat out of turn", [](RoundObservation& o) { o.turns[2].seat = 3; }},
        {"a hand size the moves do not give", [](RoundObservation& o) { o.counts[2] = 6; }},
        {"ends the moves do not give",
         [](RoundObservation& o) {
             o.ends = {3, 6};
         }},
        {"a pass before the first play",
         [](RoundObservation& o) {
             // Seat 3 comes just before seat 0, so the turn order still holds and the early pass
             // is the only thing wrong.
             o.turns.insert(o.turns.begin(), ObservedTurn{3, -1, 0});
         }},
        {"a tile index out of the set", [](RoundObservation& o) { o.turns[1].tile = 40; }},
    };
    for (const Case& c : cases) {
        RoundObservation o = Sample();
        c.spoil(o);
        expert::PublicRound known;
        EXPECT_FALSE(expert::ReplayPublicRound(o, known)) << c.what;
    }
}
